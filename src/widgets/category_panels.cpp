/*
 * Draws and runs a stack of collapsible panels, each a header over a list of tick rows, in one
 * scroll area. A panel that opens or closes sets its own fixed height and then emits
 * CollapsedChanged, on which the group lays out the stack at once, scrolls an opened panel into
 * sight and renews the tab stops. The group is also the event filter of headers and lists: it
 * scrolls to whatever gets the focus and carries the up and down keys from one to the next.
 * AddPanel makes these connections, and the list follows through SetCheckList.
 */
#include "widgets/category_panels.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "widgets/category_accessible.hpp"
#include "widgets/guard.hpp"

namespace geomer {

namespace {

// Rows of a fixed height with a small tick box at their left, so that the
// boxes of neighbouring rows keep apart.  A click on the box, or the space
// bar, ticks or unticks the row.
class TRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The list sets setUniformItemSizes, which holds only while every row has the same height, as
    // it does here.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(TCheckListBox::kItemHeight);
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();

        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

        QStyleOptionViewItem box(opt);
        box.rect = TCheckListBox::CheckRect(opt.rect);
        // The focus flag goes so that the style draws no focus mark on the box, and the old on and
        // off flags go so that exactly one is set below. A partly checked row shows as off.
        box.state &= ~(QStyle::State_HasFocus | QStyle::State_On | QStyle::State_Off);
        box.state |= opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);

        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        if (opt.state & QStyle::State_HasFocus) {
            // The current item of a focused list: a dotted frame round its text.
            painter->setPen(QPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1,
                                 Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(opt.rect.adjusted(TCheckListBox::kTextIndent - 2, 0, -1, -1))
                                      .translated(0.5, 0.5)
                                      .adjusted(0, 0, -1, -1));
        }
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(opt.font);
        // The text starts behind the box and is shortened with an ellipsis, since the list has no
        // horizontal scroll bar to reach the rest.
        const QRect text = opt.rect.adjusted(TCheckListBox::kTextIndent, 0, 0, 0);
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                          opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, text.width()));
        painter->restore();
    }

    // Returning true tells the view that the event is used up. Rows that are disabled or not
    // checkable take no part, and events off the box return false, leaving them to the view's
    // normal handling.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        if (!(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled)) return false;
        bool toggle = false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                // Swallowed on the box so that the release decides.
                const auto* mouse = static_cast<QMouseEvent*>(event);
                return mouse->button() == Qt::LeftButton &&
                       TCheckListBox::CheckRect(option.rect).contains(mouse->position().toPoint());
            }
            // The release itself must lie on the box: pressing there and letting go elsewhere
            // changes nothing.
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                toggle = mouse->button() == Qt::LeftButton &&
                         TCheckListBox::CheckRect(option.rect).contains(mouse->position().toPoint());
                break;
            }
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                toggle = key == Qt::Key_Space || key == Qt::Key_Select;
                break;
            }
            default: break;
        }
        if (!toggle) return false;
        // Whatever is not fully checked becomes checked. The change goes through the model, so the
        // item's state and the view stay in step, and the model's answer says whether it was
        // accepted.
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// TCheckListBox

TCheckListBox::TCheckListBox(const QStringList& items, QWidget* parent) : QListWidget(parent) {
    setFrameShape(QFrame::NoFrame);
    // A view does not own its delegate, so the list is given as its parent to have it deleted.
    setItemDelegate(new TRowDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setIconSize(QSize(0, 0));
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, this);
        // The delegate's editorEvent refuses rows that lack the checkable or the enabled flag.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// A square one pixel inside the row at top and bottom, which leaves two pixels between
// neighbouring boxes. Painting and hit testing both use it, so the box seen is the box that
// reacts.
QRect TCheckListBox::CheckRect(const QRect& row) {
    return QRect(row.left() + 2, row.top() + 1, kItemHeight - 2, kItemHeight - 2);
}

// An index outside the list gives a null rectangle here and false in Checked, while SetChecked
// ignores it.
QRect TCheckListBox::CheckRect(int index) const {
    const QListWidgetItem* it = item(index);
    return it != nullptr ? CheckRect(visualItemRect(it)) : QRect();
}

bool TCheckListBox::Checked(int index) const {
    const QListWidgetItem* it = item(index);
    return it != nullptr && it->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked) {
    if (QListWidgetItem* it = item(index)) it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TCheckListBox::CheckAll(bool checked) {
    for (int i = 0; i < count(); ++i) SetChecked(i, checked);
}

// ---------------------------------------------------------------------------
// TCategoryHeader

TCategoryHeader::TCategoryHeader(TCategoryPanel* panel) : QWidget(panel), FPanel(panel) {
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    // Reached by the arrow keys (see TCategoryPanelGroup), not by Tab.
    setFocusPolicy(Qt::ClickFocus);
}

QSize TCategoryHeader::sizeHint() const {
    return QSize(100, kHeight);
}

void TCategoryHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor base = palette().color(QPalette::Button);
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, base.lighter(112));
    gradient.setColorAt(1, base.darker(112));
    p.fillRect(rect(), gradient);
    p.setPen(base.darker(140));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);

    // The chevron on the right: pointing up while expanded, down while collapsed.
    const int cx = width() - 12;
    const int cy = height() / 2;
    QPainterPath chevron;
    // With y growing downwards, a width of 200 puts the middle at x = 188: collapsed runs from 184
    // down to 188 and up to 192, expanded the other way round.
    if (FPanel->Collapsed()) {
        chevron.moveTo(cx - 4, cy - 2);
        chevron.lineTo(cx, cy + 2);
        chevron.lineTo(cx + 4, cy - 2);
    } else {
        chevron.moveTo(cx - 4, cy + 2);
        chevron.lineTo(cx, cy - 2);
        chevron.lineTo(cx + 4, cy + 2);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(palette().color(QPalette::ButtonText), 1.5));
    p.drawPath(chevron);

    p.setPen(palette().color(QPalette::ButtonText));
    p.setFont(font());
    // The chevron covers width - 16 to width - 8, so ending the text at width - 24 keeps the two
    // apart.
    const QRect textRect = rect().adjusted(6, 0, -24, 0);
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
               fontMetrics().elidedText(FPanel->Caption(), Qt::ElideRight, textRect.width()));

    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The bottom is drawn in further than the top to clear the separator: at a height of 24
        // the frame ends at y = 20.5 and the line lies at 23.
        p.drawRect(QRectF(rect().adjusted(2, 2, -3, -4)).translated(0.5, 0.5));
    }
}

void TCategoryHeader::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The keypad's Enter carries KeypadModifier, so that flag is masked out before testing for
    // modifiers. Other keys go to the base class and from there on to the parents.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Guard([&] { FPanel->Toggle(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

// The dotted frame in paintEvent depends on hasFocus(), so gaining or losing the focus needs a
// repaint.
void TCategoryHeader::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TCategoryHeader::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void TCategoryHeader::mousePressEvent(QMouseEvent* event) {
    // Assigned rather than just set: pressing another button while the left one is held cancels
    // the click.
    Guard([&] { FPressed = event->button() == Qt::LeftButton; });
}

void TCategoryHeader::mouseReleaseEvent(QMouseEvent* event) {
    Guard([&] {
        const bool click =
                FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        // Cleared on every release, and before Toggle, whose signal runs the group's layout and
        // scrolling.
        FPressed = false;
        if (click) FPanel->Toggle();
    });
}

// ---------------------------------------------------------------------------
// TCategoryPanel

TCategoryPanel::TCategoryPanel(const QString& caption, int expandedHeight, QWidget* parent)
    : QWidget(parent),
      FCaption(caption),
      FExpandedHeight(expandedHeight),
      FHeader(new TCategoryHeader(this)) {
    setAutoFillBackground(true);
    UpdateHeight();
}

// The list must not be null; it is used at once. A key filter set earlier is installed here, so
// SetKeyFilter may come before or after this call.
void TCategoryPanel::SetCheckList(TCheckListBox* list) {
    FList = list;
    FList->setParent(this);
    // Setting a parent hides a widget, so visibility has to follow it.
    FList->setVisible(!FCollapsed);
    if (FKeyFilter != nullptr) FList->installEventFilter(FKeyFilter);
    UpdateHeight();
    // Comes last, so that receivers find the list in place and the height updated.
    emit ListSet(list);
}

// Replaces the old filter on header and list alike; null just removes it. The filter is not owned.
// Without a list the header alone gets it, and SetCheckList sees to the list later.
void TCategoryPanel::SetKeyFilter(QObject* filter) {
    for (QWidget* target : {static_cast<QWidget*>(FHeader), static_cast<QWidget*>(FList)}) {
        if (target == nullptr) continue;
        if (FKeyFilter != nullptr) target->removeEventFilter(FKeyFilter);
        if (filter != nullptr) target->installEventFilter(filter);
    }
    FKeyFilter = filter;
}

// The given height counts the header too and is a minimum: with 100 given, a header of 20 and 130
// of rows the panel becomes 150, with 50 of rows it stays 100.
int TCategoryPanel::ExpandedHeight() const {
    const int content = FList != nullptr ? FList->ContentHeight() : 0;
    return std::max(FExpandedHeight, TCategoryHeader::kHeight + content);
}

// Setting the same state again returns early and emits nothing. FCollapsed must change before
// UpdateHeight, which reads it, and the signal goes last because the group measures the panel's
// new height.
void TCategoryPanel::SetCollapsed(bool collapsed) {
    if (collapsed == FCollapsed) return;
    FCollapsed = collapsed;
    if (FList != nullptr) FList->setVisible(!collapsed);
    UpdateHeight();
    FHeader->update();
    emit CollapsedChanged(collapsed);
}

void TCategoryPanel::UpdateHeight() {
    setFixedHeight(FCollapsed ? TCategoryHeader::kHeight : ExpandedHeight());
}

// Header and list are placed by hand, as the panel has no layout. The list gets what is left under
// the header, never less than zero.
void TCategoryPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FHeader->setGeometry(0, 0, width(), TCategoryHeader::kHeight);
    if (FList != nullptr)
        FList->setGeometry(0, TCategoryHeader::kHeight, width(),
                           std::max(0, height() - TCategoryHeader::kHeight));
}

// ---------------------------------------------------------------------------
// TCategoryPanelGroup

TCategoryPanelGroup::TCategoryPanelGroup(QWidget* parent)
    : QScrollArea(parent), FContent(new QWidget), FStack(new QVBoxLayout(FContent)) {
    InstallCategoryAccessibility();
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    FStack->setContentsMargins(0, 0, 0, 0);
    FStack->setSpacing(0);
    // Takes up the spare height below the panels, so that they stay at the top instead of
    // spreading out.
    FStack->addStretch(1);
    // The scroll area takes ownership of FContent here; Qt wants the content's layout to exist
    // before this call.
    setWidget(FContent);
    verticalScrollBar()->setSingleStep(TCheckListBox::kItemHeight);
}

TCategoryPanel* TCategoryPanelGroup::AddPanel(const QString& caption, int expandedHeight) {
    auto* panel = new TCategoryPanel(caption, expandedHeight, FContent);
    // Inserts before the stretch, which has to remain the last item.
    FStack->insertWidget(FStack->count() - 1, panel);
    FPanels.push_back(panel);
    panel->SetKeyFilter(this);
    connect(panel, &TCategoryPanel::ListSet, this, [this](TCheckListBox* list) {
        // The list does not exist yet when the panel is made, so this is connected once it is set.
        // Only a list with the focus scrolls the group; a row changed by the program leaves the
        // view alone.
        connect(list, &QListWidget::currentRowChanged, this, [this, list] {
            if (list->hasFocus()) Guard([&] { ShowFocus(list); });
        });
    });
    connect(panel, &TCategoryPanel::CollapsedChanged, this,
            [this, panel](bool collapsed) { Guard([&] { PanelToggled(panel, collapsed); }); });
    return panel;
}

void TCategoryPanelGroup::PanelToggled(TCategoryPanel* panel, bool collapsed) {
    // Move the panels below now rather than at the next layout pass.
    FStack->activate();
    // The content must have its new size before scrolling, or the scroll bar would still have the
    // old range. With a viewport of 300, panels adding up to 420 give 420, and panels adding up to
    // 200 give 300.
    FContent->resize(FContent->width(), std::max(viewport()->height(), FStack->sizeHint().height()));
    if (!collapsed) {
        // A panel taller than the band shows from its header down (Qt would
        // centre it and cut the header off).
        if (panel->height() > viewport()->height()) {
            verticalScrollBar()->setValue(panel->y());
        } else {
            ensureWidgetVisible(panel, 0, 0);
        }
    }
    UpdateTabStops();
}

// Adds up what the panels ask for instead of reading their geometry, so it holds before any layout
// has run. The stack has no spacing or margins to add.
int TCategoryPanelGroup::ContentHeight() const {
    int height = 0;
    for (const TCategoryPanel* panel : FPanels)
        height += panel->Collapsed() ? TCategoryHeader::kHeight : panel->ExpandedHeight();
    return height;
}

// A list may be taller than the viewport, so its current row is shown rather than the whole list.
// Headers, and lists without a current item, are shown as widgets.
void TCategoryPanelGroup::ShowFocus(QWidget* focused) {
    auto* list = qobject_cast<TCheckListBox*>(focused);
    if (list == nullptr || list->currentItem() == nullptr) {
        ensureWidgetVisible(focused, 0, 0);
        return;
    }
    const QRect row = list->visualItemRect(list->currentItem());
    const QPoint top = list->viewport()->mapTo(FContent, row.topLeft());
    // The whole row in sight: its centre with half a row of margin each way.
    ensureVisible(top.x() + row.width() / 2, top.y() + row.height() / 2, 0, (row.height() + 1) / 2);
}

// The stops in their order on screen: each header, then its list if that is open. A collapsed
// panel's list is hidden and could not take the focus.
std::vector<QWidget*> TCategoryPanelGroup::KeyboardStops() const {
    std::vector<QWidget*> stops;
    for (TCategoryPanel* panel : FPanels) {
        stops.push_back(panel->Header());
        if (!panel->Collapsed() && panel->CheckList() != nullptr) stops.push_back(panel->CheckList());
    }
    return stops;
}

// Gives the focus to the stop before (-1) or after (+1) `from`. False means nothing moved, because
// `from` is no stop or is the first or last one; there is no wrapping round.
bool TCategoryPanelGroup::MoveFocus(QWidget* from, int direction) {
    const std::vector<QWidget*> stops = KeyboardStops();
    const auto at = std::find(stops.begin(), stops.end(), from);
    if (at == stops.end()) return false;
    // Signed, so that going up from the first stop gives -1 and is caught by the range test.
    const std::ptrdiff_t index = at - stops.begin() + direction;
    if (index < 0 || index >= std::ssize(stops)) return false;
    QWidget* to = stops[static_cast<std::size_t>(index)];
    // Going down enters a list at its first row, going up at its last. NoUpdate moves the current
    // item without changing the selection. It is done before setFocus so that ShowFocus, run on
    // FocusIn, finds the right row.
    if (auto* list = qobject_cast<TCheckListBox*>(to); list != nullptr && list->count() > 0)
        list->setCurrentRow(direction > 0 ? 0 : list->count() - 1, QItemSelectionModel::NoUpdate);
    to->setFocus(Qt::OtherFocusReason);
    ensureWidgetVisible(to, 0, 0);
    return true;
}

void TCategoryPanelGroup::UpdateTabStops() {
    // While a list is open the lists are the tab stops; else the first header
    // is, placed in the focus chain just before its list.
    const bool anyOpen = std::any_of(FPanels.begin(), FPanels.end(), [](const TCategoryPanel* panel) {
        return !panel->Collapsed() && panel->CheckList() != nullptr;
    });
    for (std::size_t i = 0; i < FPanels.size(); ++i) {
        TCategoryHeader* header = FPanels[i]->Header();
        const bool stop = !anyOpen && i == 0;
        // ClickFocus keeps a header out of the Tab order but still lets MoveFocus reach it with
        // setFocus. With no list open, the first header is the way into the group by Tab.
        header->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        TCheckListBox* list = FPanels[i]->CheckList();
        // From a chain X, list the first call makes X, header, list and the second fixes the list
        // behind the header. A header already in front of its list is left alone.
        if (stop && list != nullptr && list->previousInFocusChain() != header) {
            QWidget::setTabOrder(list->previousInFocusChain(), header);
            QWidget::setTabOrder(header, list);
        }
    }
}

// Sees the events of headers and lists, and of FContent, which QScrollArea watches to follow its
// resizing; what is not handled here must therefore go on to the base class. FocusIn is passed on
// too, so the widget still gets it.
bool TCategoryPanelGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr) Guard([&] { ShowFocus(widget); });
        return QScrollArea::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress) return QScrollArea::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    // On macOS the arrow keys carry KeypadModifier, so it does not count as a modifier here.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down))
        return QScrollArea::eventFilter(watched, event);
    const int direction = key->key() == Qt::Key_Up ? -1 : +1;
    bool moved = false;
    Guard([&] {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (auto* list = qobject_cast<TCheckListBox*>(watched); list != nullptr) {
            // Only past the list's ends; inside it the arrows move the current item.
            const int row = list->currentRow();
            // In a list of five, down leaves from row 4 and up from row 0, while row 2 keeps both
            // keys. An empty list or one without a current row has -1 and can be left either way.
            const bool atEnd = direction < 0 ? row <= 0 : row < 0 || row == list->count() - 1;
            if (!atEnd) return;
        }
        moved = widget != nullptr && MoveFocus(widget, direction);
    });
    // True stops the key here, so the widget just left does not act on it as well.
    return moved || QScrollArea::eventFilter(watched, event);
}

}  // namespace geomer
