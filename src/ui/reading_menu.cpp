/*
 * Keeps the reading choices in checkable menu actions and carries them to and from the user's
 * settings. The checked states are the only copy the object holds: Aids reads them, SetAids
 * changes them. A user's click passes through Switched, which saves and then runs the callback,
 * while SetAids saves without it. Until AddToMenu loads the stored choice, the items show the
 * constructor's defaults.
 */
#include "ui/reading_menu.hpp"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include "ui/user_settings.hpp"

namespace geomer {

namespace {

// Read in AddToMenu and written in Remember; under a changed key the choice saved earlier is no
// longer found.
const QString kStepsSetting = QStringLiteral("view/steps");
const QString kDmsSetting = QStringLiteral("view/dms");
const QString kPlacesSetting = QStringLiteral("view/digits");

}  // namespace

QString PlacesItemText(int places) {
    constexpr int kTens = 10;
    constexpr int kHundreds = 100;
    constexpr int kFewFrom = 2;
    constexpr int kFewTo = 4;
    constexpr int kTeensFrom = 11;
    constexpr int kTeensTo = 14;
    const int last = places % kTens;
    const int lastTwo = places % kHundreds;
    const char* word = "знаков";
    // Numbers ending in 11 to 14 keep "знаков" whatever their last digit: 12 ends in 2 but gives
    // "12 знаков", while 22 gives "22 знака" and 21 "21 знак".
    if (lastTwo < kTeensFrom || lastTwo > kTeensTo) {
        if (last == 1) word = "знак";
        if (last >= kFewFrom && last <= kFewTo) word = "знака";
    }
    return QStringLiteral("%1 %2").arg(places).arg(QString::fromUtf8(word));
}

TReadingMenu::TReadingMenu(QObject* parent, std::function<void()> changed)
    : QObject(parent), FChanged(std::move(changed)) {
    FSteps = new QAction(QStringLiteral("&Ход решения"), this);
    FSteps->setObjectName(QStringLiteral("actSteps"));
    FSteps->setCheckable(true);
    FSteps->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    FDms = new QAction(QStringLiteral("&Углы в градусах, минутах и секундах"), this);
    FDms->setObjectName(QStringLiteral("actDms"));
    FDms->setCheckable(true);
    FPlacesGroup = new QActionGroup(this);
    FPlacesGroup->setExclusive(true);
    for (std::size_t i = 0; i < FPlaces.size(); ++i) {
        // Item 0 carries -1 for "as is", and item i carries i - 1 places, so item 3 stands for 2
        // places.
        const int places = static_cast<int>(i) - 1;
        QAction* item = new QAction(i == 0 ? QStringLiteral("&Как есть") : PlacesItemText(places), this);
        item->setObjectName(i == 0 ? QStringLiteral("actPlacesAsIs")
                                   : QStringLiteral("actPlaces%1").arg(places));
        item->setCheckable(true);
        item->setData(places);
        FPlacesGroup->addAction(item);
        FPlaces[i] = item;
    }
    FPlaces[0]->setChecked(true);
    // QAction emits triggered on a user's choice but not on setChecked, which is what keeps
    // SetAids from running the callback.
    connect(FSteps, &QAction::triggered, this, &TReadingMenu::Switched);
    connect(FDms, &QAction::triggered, this, &TReadingMenu::Switched);
    connect(FPlacesGroup, &QActionGroup::triggered, this, &TReadingMenu::Switched);
}

void TReadingMenu::AddToMenu(QMenu* menu) {
    if (!menu->actions().isEmpty()) menu->addSeparator();
    menu->addAction(FSteps);
    menu->addAction(FDms);
    QMenu* places = menu->addMenu(QStringLiteral("&Округление"));
    places->setObjectName(QStringLiteral("mnuPlaces"));
    places->setFont(menu->font());
    places->addActions(FPlacesGroup->actions());

    const QSettings settings = UserSettings();
    TReadingAids remembered;
    remembered.steps = settings.value(kStepsSetting, false).toBool();
    remembered.dms = settings.value(kDmsSetting, false).toBool();
    bool read = false;
    const int placesSetting = settings.value(kPlacesSetting, kPlacesAsIs).toInt(&read);
    // A stored value that is no number or is out of range is passed over, and the default of
    // TReadingAids stays.
    if (read && placesSetting >= 0 && placesSetting <= kMaxPlaces) remembered.places = placesSetting;
    // Also writes the choice back, so an unusable stored number of places is replaced.
    SetAids(remembered);
}

QAction* TReadingMenu::PlacesAction(int places) const {
    // Takes -1 to kMaxPlaces, with -1 giving index 0; the index is not checked here, so SetAids
    // limits the value first.
    return FPlaces[static_cast<std::size_t>(places + 1)];
}

TReadingAids TReadingMenu::Aids() const {
    TReadingAids aids;
    aids.steps = FSteps->isChecked();
    aids.dms = FDms->isChecked();
    if (const QAction* checked = FPlacesGroup->checkedAction()) aids.places = checked->data().toInt();
    return aids;
}

void TReadingMenu::SetAids(const TReadingAids& aids) {
    FSteps->setChecked(aids.steps);
    FDms->setChecked(aids.dms);
    const int places = aids.places >= 0 && aids.places <= kMaxPlaces ? aids.places : kPlacesAsIs;
    // The group is exclusive, so checking this item unchecks the one before.
    PlacesAction(places)->setChecked(true);
    // Must come last, since Remember saves what the items show.
    Remember();
}

void TReadingMenu::Remember() const {
    QSettings settings = UserSettings();
    const TReadingAids aids = Aids();
    settings.setValue(kStepsSetting, aids.steps);
    settings.setValue(kDmsSetting, aids.dms);
    settings.setValue(kPlacesSetting, aids.places);
}

void TReadingMenu::Switched() {
    // Saved first, so that a callback reading the settings finds the new choice.
    Remember();
    // Calling an empty std::function throws, hence the test.
    if (FChanged) FChanged();
}

}  // namespace geomer
