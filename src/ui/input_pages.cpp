#include "ui/input_pages.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstddef>

#include "calc/calc_input.hpp"
#include "widgets/align_layout.hpp"
#include "widgets/updown.hpp"

// Latin letters inside Cyrillic captions are written as \u escapes (\u0041
// is Latin A), so that they cannot be taken for their Cyrillic twins.

namespace geomer {

namespace {

// The start texts of the edits, the same as the calculation's own defaults.
QString StartText(const char* text) {
    return QString::fromUtf8(text);
}
constexpr unsigned kRightBottom = akRight | akBottom;
constexpr unsigned kLeftTopRight = akLeft | akTop | akRight;
constexpr unsigned kTopRight = akTop | akRight;

// The ranges of the spin arrows: coordinates either way, sides and the angle
// from 1 up.
constexpr int kCoordMin = -50000;
constexpr int kPositiveMin = 1;
constexpr int kSpinMax = 50000;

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
    // A label grows to fit its caption; its top left stays where it is put.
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
    // Wide enough for the caption; the height stays that of the box, and
    // the program's style fits the round indicator into it (see
    // application.cpp), so that two buttons stacked a pixel apart keep clear.
    radio->setFixedHeight(rect.height());
    rect.setWidth(std::max(rect.width(), radio->sizeHint().width()));
    FAnchors->Add(radio, rect, anchors);
    return radio;
}

void TInputSheet::MakeResetAndDemo(const char* resetName, const char* demoName, int left) {
    FResetButton = MakeButton(resetName, QStringLiteral("Сброс"), {left, 3, 73, 35}, kRightBottom);
    FDemoButton = MakeButton(demoName, QStringLiteral("Демо"), {left, 44, 73, 35}, kRightBottom);
}

// ---------------------------------------------------------------------------

TCoordPage::TCoordPage(QWidget* reference, QWidget* parent) : TInputSheet("tbsCoord", reference, parent) {
    // One row per vertex: "x =" with its edit and arrows on the left, "y ="
    // on the right; the right-hand edits stretch with the page.
    MakeLabel("Label1", QStringLiteral("A:  x1 ="), {6, 6, 40, 13});
    QLineEdit* x1 = MakeEdit("edX1", StartText(kStartVertexText), {53, 3, 57, 21}, akLeftTop);
    MakeUpDown("UpDown1", x1, {110, 3, 16, 21}, akLeftTop, kCoordMin, kSpinMax, 0);
    MakeLabel("Label4", QStringLiteral("y1 ="), {135, 6, 23, 13});
    QLineEdit* y1 = MakeEdit("edY1", StartText(kStartVertexText), {164, 3, 57, 21}, akAll);
    MakeUpDown("UpDown2", y1, {221, 3, 16, 21}, kRightBottom, kCoordMin, kSpinMax, 0);
    MakeLabel("Label2", QStringLiteral("B:  x2 ="), {6, 33, 39, 13});
    QLineEdit* x2 = MakeEdit("edX2", StartText(kStartVertexText), {52, 30, 57, 21}, akLeftTop);
    MakeUpDown("UpDown3", x2, {109, 30, 16, 21}, akLeftTop, kCoordMin, kSpinMax, 0);
    MakeLabel("Label5", QStringLiteral("y2 ="), {135, 33, 23, 13});
    QLineEdit* y2 = MakeEdit("edY2", StartText(kStartVertexText), {164, 30, 57, 21}, akAll);
    MakeUpDown("UpDown4", y2, {221, 30, 16, 21}, kRightBottom, kCoordMin, kSpinMax, 0);
    MakeLabel("Label3", QStringLiteral("C:  x3 ="), {6, 61, 40, 13});
    QLineEdit* x3 = MakeEdit("edX3", StartText(kStartVertexText), {52, 58, 57, 21}, akLeftTop);
    MakeUpDown("UpDown5", x3, {109, 58, 16, 21}, akLeftTop, kCoordMin, kSpinMax, 0);
    MakeLabel("Label6", QStringLiteral("y3 ="), {135, 58, 23, 13});
    QLineEdit* y3 = MakeEdit("edY3", StartText(kStartVertexText), {164, 58, 57, 21}, akAll);
    MakeUpDown("UpDown6", y3, {221, 58, 16, 21}, kRightBottom, kCoordMin, kSpinMax, 0);
    FVertexEdits = {x1, y1, x2, y2, x3, y3};
    MakeResetAndDemo("BitBtn1", "BitBtn2", 246);
}

QList<QWidget*> TCoordPage::TabOrder() const {
    QList<QWidget*> order(FVertexEdits.begin(), FVertexEdits.end());
    order << ResetButton() << DemoButton();
    return order;
}

TSidesPage::TSidesPage(QWidget* reference, QWidget* parent) : TInputSheet("tbsDist", reference, parent) {
    struct TRow {
        const char* label;
        QString caption;
        QRect labelRect;
        const char* edit;
        int top;
        const char* upDown;
    };
    const TRow rows[] = {
            {"Label9",
             QStringLiteral("Сторона \u0042\u0043 (\u0061) ="),
             {4, 6, 87, 13},
             "edA",
             3,
             "UpDown9"},
            {"Label8", QStringLiteral("Сторона \u0041\u0043 (b) ="), {4, 30, 88, 13}, "edB", 30, "UpDown8"},
            {"Label7",
             QStringLiteral("Сторона \u0041\u0042 (\u0063) ="),
             {4, 57, 86, 13},
             "edC",
             57,
             "UpDown7"},
    };
    std::size_t next = 0;
    for (const TRow& row : rows) {
        MakeLabel(row.label, row.caption, row.labelRect);
        QLineEdit* edit =
                MakeEdit(row.edit, StartText(kStartSideText), {98, row.top, 123, 21}, kLeftTopRight);
        MakeUpDown(row.upDown, edit, {221, row.top, 16, 21}, kRightBottom, kPositiveMin, kSpinMax, 1);
        FSideEdits[next++] = edit;
    }
    MakeResetAndDemo("BitBtn3", "BitBtn4", 245);
}

QList<QWidget*> TSidesPage::TabOrder() const {
    QList<QWidget*> order(FSideEdits.begin(), FSideEdits.end());
    order << ResetButton() << DemoButton();
    return order;
}

TAnglePage::TAnglePage(QWidget* reference, QWidget* parent) : TInputSheet("tbsAngle", reference, parent) {
    MakeLabel("Label11", QStringLiteral("Угол  \u0041  (\u0042\u0041\u0043)   ="), {4, 6, 88, 13});
    FAngle = MakeEdit("edBAC", StartText(kStartAngleDegreesText), {98, 3, 78, 21}, kLeftTopRight);
    MakeUpDown("UpDown10", FAngle, {177, 3, 16, 21}, kRightBottom, kPositiveMin, kSpinMax, 90);
    FDegrees = MakeRadio("rbtGrd", QStringLiteral("Грд"), {199, 1, 39, 12}, kTopRight);
    FRadians = MakeRadio("rbtRad", QStringLiteral("Рад"), {199, 14, 39, 12}, kTopRight);
    FDegrees->setChecked(true);
    // The hints of the unit switch; tooltips are not shown in this window.
    FDegrees->setAccessibleDescription(QStringLiteral("Градусы"));
    FRadians->setAccessibleDescription(QStringLiteral("Радианы"));
    MakeLabel("Label10", QStringLiteral("Сторона \u0041\u0043 (b) ="), {4, 30, 88, 13});
    FSideAC = MakeEdit("edAC", StartText(kStartSideText), {98, 30, 123, 21}, kLeftTopRight);
    MakeUpDown("UpDown11", FSideAC, {221, 30, 16, 21}, kRightBottom, kPositiveMin, kSpinMax, 1);
    MakeLabel("Label12", QStringLiteral("Сторона \u0041\u0042 (\u0063) ="), {4, 57, 86, 13});
    FSideAB = MakeEdit("edAB", StartText(kStartSideText), {98, 57, 123, 21}, kLeftTopRight);
    MakeUpDown("UpDown12", FSideAB, {221, 57, 16, 21}, kRightBottom, kPositiveMin, kSpinMax, 1);
    MakeResetAndDemo("BitBtn5", "BitBtn6", 245);
}

QList<QWidget*> TAnglePage::TabOrder() const {
    return {FAngle, FSideAC, FSideAB, ResetButton(), DemoButton(), FDegrees, FRadians};
}

}  // namespace geomer
