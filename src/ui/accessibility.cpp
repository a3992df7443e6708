/*
 * Gives the controls of the main and About windows the names and descriptions that screen readers
 * announce, and puts the drawn figure into words. Controls are looked up by object name in a
 * window that is already built, so the Describe functions must run after the controls have been
 * created, named and captioned; a named control that is not found is skipped. The texts are set
 * once, except for the panel headers, whose description follows a signal. FigureDescription
 * touches no widget: it returns a text made from the scene as it is at the time of the call.
 */
#include "ui/accessibility.hpp"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include <string>

#include "scene/scene.hpp"
#include "widgets/category_panels.hpp"
#include "widgets/updown.hpp"

// Latin letters (vertex names) go into Cyrillic texts through arg() as
// Latin-only strings, so that they cannot be taken for their Cyrillic twins.

namespace geomer {

namespace {

// Searches all descendants, and gives nullptr when no child has both this name and type T.
// Renaming a control therefore drops its description without any error.
template <class T = QWidget>
T* Named(const QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

// An empty name leaves the widget's accessible name alone, while the description is overwritten
// even by an empty one.
void Describe(QWidget* widget, const QString& name, const QString& description) {
    if (widget == nullptr) return;
    if (!name.isEmpty()) widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

// A label's caption as the name of what it labels: "A:  x1 =" -> "A: x1".
QString FieldName(const QLabel* label) {
    // simplified() has to come first: it strips trailing blanks, so that the "=" really is the
    // last character when it is tested. Chopping it leaves "A: x1 " with a blank that trimmed()
    // removes.
    QString text = label->text().simplified();
    if (text.endsWith(QLatin1Char('='))) text.chop(1);
    return text.trimmed();
}

QString Vertex(const char* what, char vertex) {
    return QString::fromUtf8(what).arg(QLatin1Char(vertex));
}

// Side('B', 'C', 'a') gives "Длина стороны BC (a)". The letters are wrapped in QString for the
// arg() overload that fills all the places in one pass.
QString Side(char from, char to, char name) {
    return QStringLiteral("Длина стороны %1%2 (%3)")
            .arg(QString(QLatin1Char(from)), QString(QLatin1Char(to)), QString(QLatin1Char(name)));
}

// The text depends on whether the panel is collapsed at this moment, so it has to be set again
// after each change.
void DescribeHeader(TCategoryPanel* panel) {
    panel->Header()->setAccessibleDescription(
            panel->Collapsed() ? QStringLiteral("Список закрыт; пробел или Enter открывает его")
                               : QStringLiteral("Список открыт; пробел или Enter закрывает его"));
}

}  // namespace

// Each call connects to the panels' signals anew, so one call per window is enough; a second would
// make every later change run DescribeHeader twice.
void DescribeMainWindow(QWidget& window) {
    struct TField {
        const char* label;
        const char* edit;
        QString description;
    };
    // The pairs are spelled out because label numbers do not follow the fields: Label4 belongs to
    // edY1, Label2 to edX2. Sides b and c appear twice, as edB and edC and again as edAC and edAB.
    const TField fields[] = {
            {"Label1", "edX1", Vertex("Абсцисса вершины %1", 'A')},
            {"Label4", "edY1", Vertex("Ордината вершины %1", 'A')},
            {"Label2", "edX2", Vertex("Абсцисса вершины %1", 'B')},
            {"Label5", "edY2", Vertex("Ордината вершины %1", 'B')},
            {"Label3", "edX3", Vertex("Абсцисса вершины %1", 'C')},
            {"Label6", "edY3", Vertex("Ордината вершины %1", 'C')},
            {"Label9", "edA", Side('B', 'C', 'a')},
            {"Label8", "edB", Side('A', 'C', 'b')},
            {"Label7", "edC", Side('A', 'B', 'c')},
            {"Label11", "edBAC",
             QStringLiteral("Угол при вершине %1 между сторонами %1%2 и %1%3, в градусах или радианах")
                     .arg(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"))},
            {"Label10", "edAC", Side('A', 'C', 'b')},
            {"Label12", "edAB", Side('A', 'B', 'c')},
    };
    for (const TField& field : fields) {
        auto* label = Named<QLabel>(window, field.label);
        auto* edit = Named<QLineEdit>(window, field.edit);
        if (label == nullptr || edit == nullptr) continue;
        // The buddy link ties the caption to its field for Qt, which also exposes it to
        // accessibility tools as a relation between the two.
        label->setBuddy(edit);
        Describe(edit, FieldName(label), field.description);
        // The arrows are found through the edit they are associated with, not by an object name,
        // so they need no entry in the table.
        for (TUpDown* updown : window.findChildren<TUpDown*>()) {
            if (updown->Associated() != edit) continue;
            const QString what = FieldName(label);
            Describe(updown, QStringLiteral("Стрелки поля «%1»").arg(what),
                     QStringLiteral(
                             "Шаг до следующего целого числа; стрелки вверх и вниз в поле делают то же"));
            // The two buttons are widgets of their own. Their short names are the same for all
            // fields, so the description has to say which field is meant.
            Describe(updown->UpButton(), QStringLiteral("Больше"),
                     QStringLiteral("Увеличить «%1» до следующего целого числа").arg(what));
            Describe(updown->DownButton(), QStringLiteral("Меньше"),
                     QStringLiteral("Уменьшить «%1» до предыдущего целого числа").arg(what));
        }
    }

    struct TControl {
        const char* name;
        QString accessibleName;  // empty: the control's own caption
        QString description;
    };
    // Shared by the three pages: odd BitBtn numbers reset the fields, even ones fill in an
    // example.
    const QString reset = QStringLiteral("Вернуть исходные значения полей страницы");
    const QString demo = QStringLiteral("Заполнить поля страницы случайным примером");
    const TControl controls[] = {
            {"PageControl1", QStringLiteral("Исходные данные"),
             QStringLiteral("Три способа задать треугольник, по странице на каждый")},
            {"BitBtn1", {}, reset},
            {"BitBtn2", {}, demo},
            {"BitBtn3", {}, reset},
            {"BitBtn4", {}, demo},
            {"BitBtn5", {}, reset},
            {"BitBtn6", {}, demo},
            {"rbtGrd", QStringLiteral("Грд"), QStringLiteral("Градусы")},
            {"rbtRad", QStringLiteral("Рад"), QStringLiteral("Радианы")},
            {"btRun", {}, QStringLiteral("Рассчитать отмеченные элементы треугольника (F9 или Ctrl+Enter)")},
            {"mmResult", QStringLiteral("Отчет"), QStringLiteral("Результаты расчета")},
            {"PaintBox1", QStringLiteral("Чертеж треугольника"), {}},
    };
    for (const TControl& control : controls) {
        auto* widget = Named(window, control.name);
        if (widget == nullptr) continue;
        QString name = control.accessibleName;
        if (name.isEmpty()) {
            // The caption is copied now; a later change of the button's text would not reach the
            // accessible name. A control that is no button keeps an empty name here, which
            // Describe then leaves unset.
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) name = button->text();
        }
        Describe(widget, name, control.description);
    }

    for (TCategoryPanel* panel : window.findChildren<TCategoryPanel*>()) {
        panel->Header()->setAccessibleName(panel->Caption());
        DescribeHeader(panel);
        // The first call above covers the present state, this connection the later ones. The panel
        // is also the context object, so the connection ends with it and the captured pointer is
        // not used after its destruction.
        QObject::connect(panel, &TCategoryPanel::CollapsedChanged, panel, [panel] { DescribeHeader(panel); });
        Describe(panel->CheckList(), panel->Caption(),
                 QStringLiteral("Разделы отчета; пробел отмечает пункт, стрелка вверх с первого пункта ведет "
                                "к заголовку"));
    }
}

// Needs Label5 to have its text already, since the address shown there becomes the accessible
// name. The About window's constructor calls it after making the link.
void DescribeAboutWindow(QWidget& window) {
    auto* link = Named<QLabel>(window, "Label5");
    if (link == nullptr) return;
    Describe(link, link->text(),
             QStringLiteral("Ссылка на сайт разработки; Enter открывает ее в обозревателе"));
}

QString FigureDescription(const TDrawScene* scene, const TFormatSettings& format) {
    QStringList points;
    // A null or hidden scene adds no points and so ends in the same answer as an empty one.
    if (scene != nullptr && scene->Visible()) {
        for (const auto& node : scene->Nodes()) {
            if (node.node != TTypeNode::tx) continue;
            // Coordinates are parted by a semicolon because the decimal separator may be a comma:
            // "A (1,5; 2)" stays readable where "A (1,5, 2)" would not. All three places are
            // filled in one pass, so a label containing "%2" is not expanded again.
            points << QStringLiteral("%1 (%2; %3)")
                              .arg(QString::fromStdString(node.label.ToUtf8()),
                                   QString::fromStdString(
                                           FloatToStr(static_cast<long double>(node.x), format)),
                                   QString::fromStdString(
                                           FloatToStr(static_cast<long double>(node.y), format)));
        }
    }
    // Also reached by a visible scene that has nodes but none of kind tx.
    if (points.isEmpty()) return QStringLiteral("Чертеж пуст");
    return QStringLiteral("Точки чертежа: ") + points.join(QStringLiteral("; "));
}

}  // namespace geomer
