#pragma once
// A band of collapsible category panels, each holding a check list.
//
// TCategoryPanelGroup stacks its panels from the top; a panel shows a
// 22-pixel header (a horizontal gradient with the caption) and, while
// expanded, its check list.  Clicking a header collapses or expands the
// panel and the panels below move at once.  When the stack is taller than
// the band, the band scrolls; a panel just expanded is scrolled into view.
//
// From the keyboard: the check lists are the band's tab stops.  Up on a
// list's first item goes to its panel's header, Down on its last item to the
// next header; on a header, Up and Down walk the headers and the open lists
// in the order they are shown, and Space or Enter opens or closes the panel.
// While no list is open, the first header is the band's tab stop.  A header
// and a list's current item show a focus frame while they have the focus,
// and the band scrolls to whatever has the focus.

#include <QListWidget>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace geomer {

// A list of items that are each ticked or not; 13-pixel rows, no border.
// A click on an item's tick box, or the space bar, ticks or unticks it.
class TCheckListBox : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 13;
    static constexpr int kTextIndent = 17;  // the text starts right of the tick box

    // The tick box of a row, in the viewport's coordinates.
    static QRect CheckRect(const QRect& row);
    QRect CheckRect(int index) const;

    explicit TCheckListBox(const QStringList& items, QWidget* parent = nullptr);

    bool Checked(int index) const;
    void SetChecked(int index, bool checked);
    void CheckAll(bool checked);

    // Height that shows every item.
    int ContentHeight() const { return count() * kItemHeight; }
};

class TCategoryPanel;

// The header bar of a category panel.
class TCategoryHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 22;

    explicit TCategoryHeader(TCategoryPanel* panel);

    TCategoryPanel* Panel() const { return FPanel; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TCategoryPanel* FPanel;
    bool FPressed = false;
};

class TCategoryPanel : public QWidget {
    Q_OBJECT
public:
    // expandedHeight counts the header; the panel is made at least tall
    // enough to show every item of its list.
    TCategoryPanel(const QString& caption, int expandedHeight, QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    TCategoryHeader* Header() const { return FHeader; }

    // The list that fills the panel below the header (owned by the panel).
    void SetCheckList(TCheckListBox* list);
    TCheckListBox* CheckList() const { return FList; }

    // The object that filters the keys of the header and of the list (the
    // group, for its arrow-key walk).
    void SetKeyFilter(QObject* filter);

    bool Collapsed() const { return FCollapsed; }
    void SetCollapsed(bool collapsed);
    void Toggle() { SetCollapsed(!FCollapsed); }

    int ExpandedHeight() const;

signals:
    void CollapsedChanged(bool collapsed);
    void ListSet(TCheckListBox* list);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateHeight();

    QString FCaption;
    int FExpandedHeight;
    bool FCollapsed = false;
    TCategoryHeader* FHeader;
    TCheckListBox* FList = nullptr;
    QObject* FKeyFilter = nullptr;
};

class TCategoryPanelGroup : public QScrollArea {
    Q_OBJECT
public:
    explicit TCategoryPanelGroup(QWidget* parent = nullptr);

    // Appends a panel at the bottom of the stack.
    TCategoryPanel* AddPanel(const QString& caption, int expandedHeight);
    const std::vector<TCategoryPanel*>& Panels() const { return FPanels; }

    // The height that shows every panel as it is, open or closed.
    int ContentHeight() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PanelToggled(TCategoryPanel* panel, bool collapsed);
    // Up (-1) or Down (+1) from a header or past the end of a list.
    bool MoveFocus(QWidget* from, int direction);
    // The headers and the open lists, top to bottom.
    std::vector<QWidget*> KeyboardStops() const;
    void UpdateTabStops();
    // Scrolls the band so that the focused header, or the current item of
    // the focused list, is in sight.
    void ShowFocus(QWidget* focused);

    QWidget* FContent;
    QVBoxLayout* FStack;
    std::vector<TCategoryPanel*> FPanels;
};

}  // namespace geomer
