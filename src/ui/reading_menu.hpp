#pragma once
// The items of "Вид" that choose how the report is read: "Ход решения"
// (Ctrl+H), "Углы в градусах, минутах и секундах" and the submenu
// "Округление" ("Как есть", "0 знаков" ... "10 знаков").  The choice is
// remembered between runs in the user's settings; the first run has every
// item off ("Как есть").

#include <QObject>

#include <array>
#include <functional>

#include "numeric/reading_aids.hpp"

class QAction;
class QActionGroup;
class QMenu;

namespace geomer {

class TReadingMenu : public QObject {
    Q_OBJECT
public:
    // `changed` runs after the user switches an item (not after SetAids).
    TReadingMenu(QObject* parent, std::function<void()> changed);

    // Puts the items at the end of `menu`, after a separator when the menu
    // holds items already, and takes the remembered choice.
    void AddToMenu(QMenu* menu);

    TReadingAids Aids() const;
    // Shows `aids` in the items and remembers them; `changed` does not run.
    void SetAids(const TReadingAids& aids);

    QAction* StepsAction() const { return FSteps; }
    QAction* DmsAction() const { return FDms; }
    // "Как есть", then 0 ... 10 places.
    QAction* PlacesAction(int places) const;

private:
    void Remember() const;
    void Switched();

    std::function<void()> FChanged;
    QAction* FSteps = nullptr;
    QAction* FDms = nullptr;
    QActionGroup* FPlacesGroup = nullptr;
    std::array<QAction*, kMaxPlaces + 2> FPlaces{};  // [0]: as is; [k + 1]: k places
};

// "0 знаков", "1 знак", "2 знака", ... "10 знаков".
QString PlacesItemText(int places);

}  // namespace geomer
