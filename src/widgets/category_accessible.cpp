/*
 * Hands Qt the accessible interfaces of panel headers and check lists. Factory builds one when Qt
 * asks for it by class name; the header's and the list's wrap their widget and read its state anew
 * on each query. Rows are no widgets, so TAccessibleCheckList makes an interface for each on
 * demand, registers it with QAccessible and keeps its id. A row knows just its list and its index
 * and checks both before it touches the item. Actions end in the panel's Toggle or the list's
 * SetChecked.
 */
#include "widgets/category_accessible.hpp"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>

#include "widgets/category_panels.hpp"

namespace geomer {

namespace {

// A header: a button that opens and closes its panel.
class TAccessibleHeader : public QAccessibleWidget {
public:
    explicit TAccessibleHeader(TCategoryHeader* header) : QAccessibleWidget(header, QAccessible::Button) {}

    // Starts from the plain widget state and sets expanded and collapsed as opposites read from
    // the panel, so exactly one of them holds.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        const bool collapsed = Header()->Panel()->Collapsed();
        state.expanded = !collapsed;
        state.collapsed = collapsed;
        return state;
    }
    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    // Press and show-menu both toggle the panel, so a client may use either; another name does
    // nothing.
    void doAction(const QString& action) override {
        if (action == pressAction() || action == showMenuAction()) Header()->Panel()->Toggle();
    }

private:
    TCategoryHeader* Header() const { return static_cast<TCategoryHeader*>(widget()); }
};

class TAccessibleCheckList;

// A row of a check list: a check box whose default action ticks it.
class TAccessibleCheckRow : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TAccessibleCheckRow(TCheckListBox* list, int row) : FList(list), FRow(row) {}

    // FList turns null when the list is destroyed, and the index falls out of range when the list
    // gets shorter; a client still holding the row then gets empty answers.
    bool isValid() const override { return FList != nullptr && FRow < FList->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FList != nullptr ? FList->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FList); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) return QString();
        return FList->item(FRow)->text();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // visualItemRect answers in viewport coordinates, so the mapping to the screen starts from the
    // viewport, not from the list.
    QRect rect() const override {
        if (!isValid()) return QRect();
        const QRect row = FList->visualItemRect(FList->item(FRow));
        return QRect(FList->viewport()->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.checkable = true;
        state.checked = FList->Checked(FRow);
        state.focusable = true;
        // The keyboard focus stays on the list widget; the row that counts as focused is the
        // current one while the list has it.
        state.focused = FList->hasFocus() && FList->currentRow() == FRow;
        state.selectable = true;
        state.selected = FList->item(FRow)->isSelected();
        const QRect row = FList->visualItemRect(FList->item(FRow));
        state.invisible = !FList->isVisible();
        state.offscreen = !FList->viewport()->rect().intersects(row);
        return state;
    }
    // The cast moves the pointer to the second base class; a plain this turned into void* would
    // give Qt the wrong address.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& action) override {
        if (action == toggleAction() && isValid()) FList->SetChecked(FRow, !FList->Checked(FRow));
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TCheckListBox> FList;
    int FRow;
};

// A check list: a list of check boxes.
class TAccessibleCheckList : public QAccessibleWidget {
public:
    explicit TAccessibleCheckList(TCheckListBox* list) : QAccessibleWidget(list, QAccessible::List) {}
    // Registered rows belong to QAccessible and have no QObject parent to delete them, so they are
    // released here by id.
    ~TAccessibleCheckList() override {
        for (QAccessible::Id id : FRows) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return List()->count(); }
    // Rows are made in order up to the one asked for, so that FRows[i] is row i: asking for 3
    // first registers 0, 1, 2 and 3. Later calls return the same interface again.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= List()->count()) return nullptr;
        while (FRows.size() <= static_cast<std::size_t>(index)) {
            auto* row = new TAccessibleCheckRow(List(), static_cast<int>(FRows.size()));
            FRows.push_back(QAccessible::registerAccessibleInterface(row));
        }
        return QAccessible::accessibleInterface(FRows[static_cast<std::size_t>(index)]);
    }
    // Searches the rows made so far; one not yet made cannot be what the caller holds.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < FRows.size(); ++i)
            if (QAccessible::accessibleInterface(FRows[i]) == child) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint inside = List()->viewport()->mapFromGlobal(QPoint(x, y));
        const QListWidgetItem* item = List()->itemAt(inside);
        return item != nullptr ? child(List()->row(item)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return List()->hasFocus() && List()->currentRow() >= 0 ? child(List()->currentRow()) : nullptr;
    }

private:
    TCheckListBox* List() const { return static_cast<TCheckListBox*>(widget()); }

    mutable std::vector<QAccessible::Id> FRows;
};

// The names must carry the namespace, as the meta-object does. Null leaves the object to Qt's
// other factories.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("geomer::TCategoryHeader"))
        return new TAccessibleHeader(static_cast<TCategoryHeader*>(object));
    if (className == QLatin1String("geomer::TCheckListBox"))
        return new TAccessibleCheckList(static_cast<TCheckListBox*>(object));
    return nullptr;
}

}  // namespace

void InstallCategoryAccessibility() {
    // A local static is initialised once, so the factory is installed once however many groups are
    // built.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace geomer
