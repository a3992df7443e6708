/*
 * Positions child widgets in three ways. The layout keeps a list of entries with a stored extent
 * each, and a layout pass shrinks copies of those extents to fit before cutting strips off the
 * rectangle and giving the rest to the client. A splitter turns mouse movement into a new extent
 * for its control, limits it by the client size of the last pass, and hands it to the layout,
 * which places everything again at once. Anchors work apart from the layout: they watch one widget
 * for resizes and compute each control's rectangle from its design rectangle.
 */
#include "widgets/align_layout.hpp"

#include <qdrawutil.h>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "widgets/guard.hpp"

namespace geomer {

namespace {

bool IsHorizontal(TAlign align) {
    return align == TAlign::alLeft || align == TAlign::alRight;
}

}  // namespace

// ---------------------------------------------------------------------------
// TAlignLayout

TAlignLayout::TAlignLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// The layout owns its items and QLayout does not delete them; the widgets themselves belong to
// their parent.
TAlignLayout::~TAlignLayout() {
    for (TEntry& entry : FEntries) delete entry.item;
}

void TAlignLayout::AddWidget(QWidget* widget, TAlign side, int extent, int minExtent) {
    addChildWidget(widget);
    // An extent below the minimum is raised here and in SetExtent, so extent >= minExtent holds
    // for docked entries; the shrinking in setGeometry and the clamp in the splitter rely on it.
    FEntries.push_back({new QWidgetItem(widget), side, std::max(extent, minExtent), minExtent});
    invalidate();
}

const TAlignLayout::TEntry* TAlignLayout::Find(const QWidget* widget) const {
    for (const TEntry& entry : FEntries)
        if (entry.item->widget() == widget) return &entry;
    return nullptr;
}

TAlignLayout::TEntry* TAlignLayout::Find(const QWidget* widget) {
    return const_cast<TEntry*>(static_cast<const TAlignLayout*>(this)->Find(widget));
}

int TAlignLayout::Extent(const QWidget* widget) const {
    const TEntry* entry = Find(widget);
    return entry ? entry->extent : 0;
}

int TAlignLayout::MinExtent(const QWidget* widget) const {
    const TEntry* entry = Find(widget);
    return entry ? entry->minExtent : 0;
}

void TAlignLayout::SetExtent(QWidget* widget, int extent) {
    TEntry* entry = Find(widget);
    if (entry == nullptr) return;
    entry->extent = std::max(extent, entry->minExtent);
    invalidate();
    // Laying out right away, not at the next layout request, keeps FClientRect current for a
    // splitter that asks for ClientSize on the next mouse move.
    if (parentWidget() != nullptr) setGeometry(parentWidget()->contentsRect());
}

int TAlignLayout::ClientMinimumAlong(bool horizontal) const {
    // The first client entry that has a widget decides; without one the client needs nothing.
    for (const TEntry& entry : FEntries) {
        if (entry.align != TAlign::alClient || entry.item->widget() == nullptr) continue;
        const QSize min = entry.item->widget()->minimumSize();
        return horizontal ? min.width() : min.height();
    }
    return 0;
}

int TAlignLayout::ClientSize(const QWidget* widget) const {
    // An unknown widget is treated as docked vertically, so the height is returned.
    const TEntry* entry = Find(widget);
    const bool horizontal = entry != nullptr && IsHorizontal(entry->align);
    return horizontal ? FClientRect.width() : FClientRect.height();
}

int TAlignLayout::ClientMinimum(const QWidget* widget) const {
    const TEntry* entry = Find(widget);
    return ClientMinimumAlong(entry != nullptr && IsHorizontal(entry->align));
}

void TAlignLayout::addItem(QLayoutItem* item) {
    FEntries.push_back({item, TAlign::alClient, 0, 0});
}

QLayoutItem* TAlignLayout::itemAt(int index) const {
    return index >= 0 && index < static_cast<int>(FEntries.size())
                   ? FEntries[static_cast<std::size_t>(index)].item
                   : nullptr;
}

QLayoutItem* TAlignLayout::takeAt(int index) {
    if (index < 0 || index >= static_cast<int>(FEntries.size())) return nullptr;
    QLayoutItem* item = FEntries[static_cast<std::size_t>(index)].item;
    // Dropping the entry passes ownership of the item to the caller, as the destructor no longer
    // sees it.
    FEntries.erase(FEntries.begin() + index);
    return item;
}

int TAlignLayout::count() const {
    return static_cast<int>(FEntries.size());
}

QSize TAlignLayout::minimumSize() const {
    int width = ClientMinimumAlong(true);
    int height = ClientMinimumAlong(false);
    // Docked widgets add their minimum on their own axis; the other axis
    // must hold the largest of them.
    int crossWidth = 0;
    // With a client 200 wide, a left dock of at least 100 and a top dock whose widget needs 400,
    // the width is max(300, 400) = 400.
    int crossHeight = 0;
    for (const TEntry& entry : FEntries) {
        if (entry.align == TAlign::alClient) continue;
        QWidget* w = entry.item->widget();
        const QSize min = w ? w->minimumSize() : QSize();
        if (IsHorizontal(entry.align)) {
            width += entry.minExtent;
            crossHeight = std::max(crossHeight, min.height());
        } else {
            height += entry.minExtent;
            crossWidth = std::max(crossWidth, min.width());
        }
    }
    const QMargins m = contentsMargins();
    return QSize(std::max(width, crossWidth) + m.left() + m.right(),
                 std::max(height, crossHeight) + m.top() + m.bottom());
}

QSize TAlignLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const TEntry& entry : FEntries) {
        if (entry.align == TAlign::alClient) continue;
        (IsHorizontal(entry.align) ? width : height) += entry.extent;
    }
    return minimumSize().expandedTo(QSize(width, height));
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one docking pass, a branch per alignment's edge
void TAlignLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    QRect rest = rect.marginsRemoved(contentsMargins());

    // Effective extents: the stored ones, given back (down to their minimum,
    // the last added first) where the client would get less than its minimum.
    std::vector<int> extents(FEntries.size());
    // Shrinking works on copies, so the stored extents return in full once there is room again.
    for (std::size_t i = 0; i < FEntries.size(); ++i) extents[i] = FEntries[i].extent;
    // Height 200, client minimum 100 and two top docks of 80 with minimum 50: 260 are used, so 60
    // must go. The second gives 30, then the first gives 30, and the client gets its 100.
    for (bool horizontal : {false, true}) {
        int used = ClientMinimumAlong(horizontal);
        for (std::size_t i = 0; i < FEntries.size(); ++i)
            if (FEntries[i].align != TAlign::alClient && IsHorizontal(FEntries[i].align) == horizontal)
                used += extents[i];
        int overflow = used - (horizontal ? rest.width() : rest.height());
        for (std::size_t i = FEntries.size(); i-- > 0 && overflow > 0;) {
            const TEntry& entry = FEntries[i];
            if (entry.align == TAlign::alClient || IsHorizontal(entry.align) != horizontal) continue;
            const int give = std::min(overflow, extents[i] - entry.minExtent);
            extents[i] -= give;
            overflow -= give;
        }
    }

    for (TAlign pass : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight}) {
        for (std::size_t i = 0; i < FEntries.size(); ++i) {
            if (FEntries[i].align != pass) continue;
            const int e = extents[i];
            QRect r;
            switch (pass) {
                case TAlign::alTop:
                    r = QRect(rest.left(), rest.top(), rest.width(), e);
                    rest.setTop(rest.top() + e);
                    break;
                case TAlign::alBottom:
                    // QRect::bottom() is top + height - 1, hence the + 1. With rows 0 to 99 and e
                    // = 20 the strip starts at 80 and the rest ends at 79.
                    r = QRect(rest.left(), rest.bottom() + 1 - e, rest.width(), e);
                    rest.setBottom(rest.bottom() - e);
                    break;
                case TAlign::alLeft:
                    r = QRect(rest.left(), rest.top(), e, rest.height());
                    rest.setLeft(rest.left() + e);
                    break;
                case TAlign::alRight:
                    r = QRect(rest.right() + 1 - e, rest.top(), e, rest.height());
                    rest.setRight(rest.right() - e);
                    break;
                case TAlign::alClient: break;
            }
            FEntries[i].item->setGeometry(r);
        }
    }
    // Docks at their minimum can still need more than there is; a negative remainder becomes an
    // empty client.
    FClientRect = QRect(rest.topLeft(), QSize(std::max(rest.width(), 0), std::max(rest.height(), 0)));
    for (TEntry& entry : FEntries)
        if (entry.align == TAlign::alClient) entry.item->setGeometry(FClientRect);
}

// ---------------------------------------------------------------------------
// TSplitter

TSplitter::TSplitter(TAlignLayout* layout, QWidget* control, TAlign align, bool bevelled, QWidget* parent)
    : QWidget(parent), FLayout(layout), FControl(control), FAlign(align), FBevelled(bevelled) {
    setCursor(IsHorizontal(align) ? Qt::SplitHCursor : Qt::SplitVCursor);
}

// Screen coordinates are used because the bar itself moves during a drag, which would shift
// positions measured inside it.
int TSplitter::Along(const QPointF& global) const {
    return qRound(Horizontal() ? global.x() : global.y());
}

// A right or bottom dock grows against the axis: moving its bar 10 pixels right makes a right dock
// 10 narrower.
int TSplitter::Sign() const {
    return (FAlign == TAlign::alRight || FAlign == TAlign::alBottom) ? -1 : 1;
}

void TSplitter::SetControlExtent(int wanted) {
    if (!FControl) return;
    const int extent = FLayout->Extent(FControl);
    const int keep = std::max(FClientKeep, FLayout->ClientMinimum(FControl));
    // With an extent of 200, a client of 130 and 30 to keep, the limit is 300. If the client is
    // already below what it should keep, the current extent is the limit, so the control cannot
    // grow but is not forced to shrink. This also keeps the upper bound of the clamp from falling
    // below the minimum.
    const int most = std::max(extent, extent + FLayout->ClientSize(FControl) - keep);
    FLayout->SetExtent(FControl, std::clamp(wanted, FLayout->MinExtent(FControl), most));
}

void TSplitter::DragBy(int delta) {
    if (!FControl) return;
    SetControlExtent(FLayout->Extent(FControl) + Sign() * delta);
    if (OnMoved) OnMoved(FLayout->Extent(FControl));
}

void TSplitter::paintEvent(QPaintEvent*) {
    if (!FBevelled) return;
    QPainter p(this);
    qDrawShadePanel(&p, rect(), palette(), false, 1);
    // The grip: two short grooves across the middle of the bar.
    constexpr int kGripLength = 30;
    constexpr int kGrooveGap = 3;
    const QPoint centre = rect().center();
    // Integer division makes the offsets -2 and 2.
    for (int offset : {-kGrooveGap / 2 - 1, kGrooveGap / 2 + 1}) {
        if (Horizontal()) {
            const int x = centre.x() + offset;
            qDrawShadeLine(&p, x, centre.y() - kGripLength / 2, x, centre.y() + kGripLength / 2, palette(),
                           true, 1, 0);
        } else {
            const int y = centre.y() + offset;
            qDrawShadeLine(&p, centre.x() - kGripLength / 2, y, centre.x() + kGripLength / 2, y, palette(),
                           true, 1, 0);
        }
    }
}

void TSplitter::mousePressEvent(QMouseEvent* event) {
    Guard([&] {
        if (event->button() != Qt::LeftButton || !FControl) return;
        FDragging = true;
        FDragStart = Along(event->globalPosition());
        FExtentAtStart = FLayout->Extent(FControl);
    });
}

void TSplitter::mouseMoveEvent(QMouseEvent* event) {
    Guard([&] {
        if (!FDragging) return;
        // Measured from the press, not from the last move: movement past a limit is not lost, and
        // the border meets the pointer again when it comes back.
        SetControlExtent(FExtentAtStart + Sign() * (Along(event->globalPosition()) - FDragStart));
        if (OnMoved && FControl) OnMoved(FLayout->Extent(FControl));
    });
}

void TSplitter::mouseReleaseEvent(QMouseEvent* event) {
    Guard([&] {
        if (event->button() == Qt::LeftButton) FDragging = false;
    });
}

// ---------------------------------------------------------------------------
// TAnchors

TAnchors::TAnchors(QWidget* reference, QSize designSize)
    : QObject(reference), FReference(reference), FDesignSize(designSize) {
    reference->installEventFilter(this);
}

void TAnchors::Add(QWidget* widget, QRect designRect, unsigned anchors) {
    FEntries.push_back({widget, designRect, anchors});
    widget->setGeometry(designRect);
    // Until the reference has a size, Apply returns early and the design rectangle set above
    // stays.
    Apply();
}

QRect TAnchors::DesignRect(const QWidget* widget) const {
    for (const TEntry& entry : FEntries)
        if (entry.widget == widget) return entry.design;
    return {};
}

void TAnchors::Apply() {
    // Offsets are taken from the design sizes, not the current geometry, so rounding does not
    // build up over many resizes.
    const int dx = FReference->width() - FDesignSize.width();
    const int dy = FReference->height() - FDesignSize.height();
    // A reference neither resized explicitly nor shown yet has just a default size, which would
    // give meaningless offsets.
    if (!FReference->testAttribute(Qt::WA_Resized) && !FReference->isVisible()) return;
    for (const TEntry& entry : FEntries) {
        if (!entry.widget) continue;
        QRect r = entry.design;
        const bool left = entry.anchors & akLeft;
        const bool right = entry.anchors & akRight;
        const bool top = entry.anchors & akTop;
        const bool bottom = entry.anchors & akBottom;
        // With a reference 40 wider than designed, a control anchored on both sides grows by 40,
        // one anchored right shifts by 40, and one with neither shifts by 20.
        if (left && right) {
            r.setWidth(std::max(0, r.width() + dx));
        } else if (right) {
            r.translate(dx, 0);
        } else if (!left) {
            r.translate(dx / 2, 0);
        }
        if (top && bottom) {
            r.setHeight(std::max(0, r.height() + dy));
        } else if (bottom) {
            r.translate(0, dy);
        } else if (!top) {
            r.translate(0, dy / 2);
        }
        entry.widget->setGeometry(r);
    }
}

bool TAnchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FReference && event->type() == QEvent::Resize) Guard([&] { Apply(); });
    // The event is not consumed, so the reference still handles its own resize.
    return QObject::eventFilter(watched, event);
}

}  // namespace geomer
