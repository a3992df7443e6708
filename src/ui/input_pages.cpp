#include "ui/input_pages.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/align_layout.hpp"
#include "ui/updown.hpp"

namespace geomer {

namespace {
constexpr unsigned kRightBottom = akRight | akBottom;
constexpr unsigned kLeftTopRight = akLeft | akTop | akRight;
constexpr unsigned kTopRight = akTop | akRight;
}  // namespace

TInputSheet::TInputSheet(const char* name, QWidget* reference, QWidget* parent)
    : QWidget(parent), FAnchors(new TAnchors(reference, kDesignReference)) {
    setObjectName(QString::fromLatin1(name));
    // The anchors live as long as the page, not as long as the page control.
    FAnchors->setParent(this);
}

QLabel* TInputSheet::MakeLabel(const char* name, const QString& caption, QRect rect) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    // Labels size themselves to their caption, as designed at their place.
    rect.setSize(rect.size().expandedTo(label->sizeHint()));
    FAnchors->Add(label, rect, akLeftTop);
    return label;
}

QLineEdit* TInputSheet::MakeEdit(const char* name, const QString& text, QRect rect, unsigned anchors) {
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QString::fromLatin1(name));
    FAnchors->Add(edit, rect, anchors);
    return edit;
}

TUpDown* TInputSheet::MakeUpDown(const char* name, QLineEdit* edit, QRect rect, unsigned anchors, int min,
                                 int max, int position) {
    auto* updown = new TUpDown(this);
    updown->setObjectName(QString::fromLatin1(name));
    updown->SetRange(min, max);
    updown->SetPosition(position);
    updown->Associate(edit);
    FAnchors->Add(updown, rect, anchors);
    return updown;
}

QPushButton* TInputSheet::MakeButton(const char* name, const QString& caption, QRect rect, unsigned anchors) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    FAnchors->Add(button, rect, anchors);
    return button;
}

QRadioButton* TInputSheet::MakeRadio(const char* name, const QString& caption, QRect rect, unsigned anchors) {
    auto* radio = new QRadioButton(caption, this);
    radio->setObjectName(QString::fromLatin1(name));
    rect.setSize(rect.size().expandedTo(radio->sizeHint()));
    FAnchors->Add(radio, rect, anchors);
    return radio;
}

// ---------------------------------------------------------------------------

TCoordPage::TCoordPage(QWidget* reference, QWidget* parent) : TInputSheet("tbsCoord", reference, parent) {
    Label1 = MakeLabel("Label1", QStringLiteral("A:  x1 ="), {6, 6, 40, 13});
    edX1 = MakeEdit("edX1", QStringLiteral("0"), {53, 3, 57, 21}, akLeftTop);
    UpDown1 = MakeUpDown("UpDown1", edX1, {110, 3, 16, 21}, akLeftTop, -50000, 50000, 0);
    Label4 = MakeLabel("Label4", QStringLiteral("y1 ="), {135, 6, 23, 13});
    edY1 = MakeEdit("edY1", QStringLiteral("0"), {164, 3, 57, 21}, akAll);
    UpDown2 = MakeUpDown("UpDown2", edY1, {221, 3, 16, 21}, kRightBottom, -50000, 50000, 0);
    Label2 = MakeLabel("Label2", QStringLiteral("B:  x2 ="), {6, 33, 39, 13});
    edX2 = MakeEdit("edX2", QStringLiteral("0"), {52, 30, 57, 21}, akLeftTop);
    UpDown3 = MakeUpDown("UpDown3", edX2, {109, 30, 16, 21}, akLeftTop, -50000, 50000, 0);
    Label5 = MakeLabel("Label5", QStringLiteral("y2 ="), {135, 33, 23, 13});
    edY2 = MakeEdit("edY2", QStringLiteral("0"), {164, 30, 57, 21}, akAll);
    UpDown4 = MakeUpDown("UpDown4", edY2, {221, 30, 16, 21}, kRightBottom, -50000, 50000, 0);
    Label3 = MakeLabel("Label3", QStringLiteral("C:  x3 ="), {6, 61, 40, 13});
    edX3 = MakeEdit("edX3", QStringLiteral("0"), {52, 58, 57, 21}, akLeftTop);
    UpDown5 = MakeUpDown("UpDown5", edX3, {109, 58, 16, 21}, akLeftTop, -50000, 50000, 0);
    Label6 = MakeLabel("Label6", QStringLiteral("y3 ="), {135, 58, 23, 13});
    edY3 = MakeEdit("edY3", QStringLiteral("0"), {164, 58, 57, 21}, akAll);
    UpDown6 = MakeUpDown("UpDown6", edY3, {221, 58, 16, 21}, kRightBottom, -50000, 50000, 0);
    BitBtn1 = MakeButton("BitBtn1", QStringLiteral("Сброс"), {246, 3, 73, 35}, kRightBottom);
    BitBtn2 = MakeButton("BitBtn2", QStringLiteral("Демо"), {246, 44, 73, 35}, kRightBottom);
}

QList<QWidget*> TCoordPage::TabOrder() const {
    return {edX1, edY1, edX2, edY2, edX3, edY3, BitBtn1, BitBtn2};
}

TDistPage::TDistPage(QWidget* reference, QWidget* parent) : TInputSheet("tbsDist", reference, parent) {
    Label9 = MakeLabel("Label9", QStringLiteral("Сторона BC (a) ="), {4, 6, 87, 13});
    edA = MakeEdit("edA", QStringLiteral("1"), {98, 3, 123, 21}, kLeftTopRight);
    UpDown9 = MakeUpDown("UpDown9", edA, {221, 3, 16, 21}, kRightBottom, 1, 50000, 1);
    Label8 = MakeLabel("Label8", QStringLiteral("Сторона AC (b) ="), {4, 30, 88, 13});
    edB = MakeEdit("edB", QStringLiteral("1"), {98, 30, 123, 21}, kLeftTopRight);
    UpDown8 = MakeUpDown("UpDown8", edB, {221, 30, 16, 21}, kRightBottom, 1, 50000, 1);
    Label7 = MakeLabel("Label7", QStringLiteral("Сторона AB (c) ="), {4, 57, 86, 13});
    edC = MakeEdit("edC", QStringLiteral("1"), {98, 57, 123, 21}, kLeftTopRight);
    UpDown7 = MakeUpDown("UpDown7", edC, {221, 57, 16, 21}, kRightBottom, 1, 50000, 1);
    BitBtn3 = MakeButton("BitBtn3", QStringLiteral("Сброс"), {245, 3, 73, 35}, kRightBottom);
    BitBtn4 = MakeButton("BitBtn4", QStringLiteral("Демо"), {245, 44, 73, 35}, kRightBottom);
}

QList<QWidget*> TDistPage::TabOrder() const {
    return {edA, edB, edC, BitBtn3, BitBtn4};
}

TAnglePage::TAnglePage(QWidget* reference, QWidget* parent) : TInputSheet("tbsAngle", reference, parent) {
    Label11 = MakeLabel("Label11", QStringLiteral("Угол  A  (BAC)   ="), {4, 6, 88, 13});
    edBAC = MakeEdit("edBAC", QStringLiteral("90"), {98, 3, 78, 21}, kLeftTopRight);
    UpDown10 = MakeUpDown("UpDown10", edBAC, {177, 3, 16, 21}, kRightBottom, 1, 50000, 90);
    rbtGrd = MakeRadio("rbtGrd", QStringLiteral("Грд"), {199, 1, 39, 12}, kTopRight);
    rbtRad = MakeRadio("rbtRad", QStringLiteral("Рад"), {199, 14, 39, 12}, kTopRight);
    rbtGrd->setChecked(true);
    // The hints of the unit switch; tooltips are not shown in this window.
    rbtGrd->setAccessibleDescription(QStringLiteral("Градусы"));
    rbtRad->setAccessibleDescription(QStringLiteral("Радианы"));
    Label10 = MakeLabel("Label10", QStringLiteral("Сторона AC (b) ="), {4, 30, 88, 13});
    edAC = MakeEdit("edAC", QStringLiteral("1"), {98, 30, 123, 21}, kLeftTopRight);
    UpDown11 = MakeUpDown("UpDown11", edAC, {221, 30, 16, 21}, kRightBottom, 1, 50000, 1);
    Label12 = MakeLabel("Label12", QStringLiteral("Сторона AB (c) ="), {4, 57, 86, 13});
    edAB = MakeEdit("edAB", QStringLiteral("1"), {98, 57, 123, 21}, kLeftTopRight);
    UpDown12 = MakeUpDown("UpDown12", edAB, {221, 57, 16, 21}, kRightBottom, 1, 50000, 1);
    BitBtn5 = MakeButton("BitBtn5", QStringLiteral("Сброс"), {245, 3, 73, 35}, kRightBottom);
    BitBtn6 = MakeButton("BitBtn6", QStringLiteral("Демо"), {245, 44, 73, 35}, kRightBottom);
}

QList<QWidget*> TAnglePage::TabOrder() const {
    return {edBAC, edAC, edAB, BitBtn5, BitBtn6, rbtGrd, rbtRad};
}

}  // namespace geomer
