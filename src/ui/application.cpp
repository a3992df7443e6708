#include "ui/application.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QRadioButton>
#include <QResource>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <new>

#include "numeric/errors.hpp"
#include "ui/main_window.hpp"
#include "widgets/enter_key.hpp"
#include "widgets/guard.hpp"

namespace geomer {

namespace {

// Message of whatever was thrown, as the person is to read it.
QString MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return QString::fromStdString(e.Message());
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Недостаточно памяти");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Неизвестная ошибка");
    }
}

// The platform's own style, with three differences (the third: a menu bar
// title marked from the keyboard shows, see drawControl()).  The arrow of a menu bar's
// overflow button (shown only when the menus do not fit the bar's width) is
// loaded when the button is first shown, not when the menu bar is made.
// Loading it reads a PNG, and the image reader first loads every image
// format plugin installed, which is the larger part of a menu bar's cost.
// And a radio button of a fixed height gets a round indicator a pixel
// shorter than that height (never larger than the platform's), so that
// buttons stacked in small boxes keep clear of each other.  (A style of
// their own for such buttons would cost a few milliseconds at start.)
class TApplicationStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int platform = QProxyStyle::pixelMetric(metric, option, widget);
        if ((metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) &&
            qobject_cast<const QRadioButton*>(widget) != nullptr && widget->maximumHeight() < QWIDGETSIZE_MAX)
            return std::clamp(widget->maximumHeight() - 1, 0, platform);
        return platform;
    }

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (pixmap == SP_ToolBarHorizontalExtensionButton && option == nullptr &&
            qobject_cast<const QMenuBar*>(widget) != nullptr)
            return QIcon();  // filled in by eventFilter() once the button shows
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }

    // A menu bar title marked from the keyboard (Alt alone, F10) is drawn as
    // an open one; the platform style marks only titles whose menu is open,
    // so that after Alt nothing showed where the arrow keys would go.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item != nullptr && (item->state & State_Selected) &&
            widget != nullptr && widget->hasFocus()) {
            QStyleOptionMenuItem marked(*item);
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (IsMenuBarOverflowButton(widget)) widget->installEventFilter(this);
    }
    using QProxyStyle::polish;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* button = qobject_cast<QToolButton*>(watched);
            if (button != nullptr && IsMenuBarOverflowButton(button)) {
                button->removeEventFilter(this);
                if (button->icon().isNull())
                    button->setIcon(QProxyStyle::standardIcon(SP_ToolBarHorizontalExtensionButton, nullptr,
                                                              button->parentWidget()));
            }
        }
        return QProxyStyle::eventFilter(watched, event);
    }

private:
    static bool IsMenuBarOverflowButton(const QWidget* widget) {
        return qobject_cast<const QToolButton*>(widget) != nullptr &&
               qobject_cast<const QMenuBar*>(widget->parentWidget()) != nullptr &&
               widget->objectName() == QLatin1String("qt_menubar_ext_button");
    }
};

// The program's icon, read from the resources only when a picture of it is
// asked for (by a window manager that shows icons).  The resources hold its
// pixels as they are (see icon_pixels.cpp), not PNGs: QIcon's own file engine
// would open an image reader at once, and the reader first loads the list of
// the image format plugins installed, some milliseconds for every start under
// X, where the window's icon is handed to the X server as it is made.
class TResourceIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const bool large = size.width() > kSmall || size.height() > kSmall;
        QPixmap& picture = large ? FLarge : FSmall;
        if (picture.isNull()) picture = QPixmap::fromImage(Pixels(large ? kLarge : kSmall));
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(kSmall, kSmall), QSize(kLarge, kLarge)};
    }
    QIconEngine* clone() const override { return new TResourceIconEngine(*this); }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("geomer-resource"); }

private:
    static constexpr int kSmall = 64;
    static constexpr int kLarge = 256;
    static constexpr int kBytesPerPixel = 4;

    // The square picture `side` pixels wide, read in place from the
    // resources: ":/icons/geomer-64.argb" holds 64 x 64 premultiplied ARGB
    // pixels.  Null when the resource is missing or not of that form.
    static QImage Pixels(int side) {
        const QResource resource(QStringLiteral(":/icons/geomer-%1.argb").arg(side));
        const qsizetype row = static_cast<qsizetype>(side) * kBytesPerPixel;
        if (resource.compressionAlgorithm() != QResource::NoCompression || resource.size() != row * side)
            return QImage();
        return QImage(resource.data(), side, side, row, QImage::Format_ARGB32_Premultiplied);
    }

    QPixmap FSmall;
    QPixmap FLarge;
};

// The words of the file dialogs' icon provider ("Folder", "File", "%1 File",
// "Drive" ...) moved in Qt 6 to a context of their own, for which Qt's
// Russian catalogue holds no translations yet; it holds the same words under
// the file dialog's older context.  This looks them up there.
class TFileWordsTranslator : public QTranslator {
public:
    explicit TFileWordsTranslator(const QTranslator& qt, QObject* parent) : QTranslator(parent), FQt(qt) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return QString();
        return FQt.translate("QFileDialog", sourceText, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator& FQt;
};

}  // namespace

QString ApplicationTitle() {
    return QStringLiteral("Геомер");
}

void ShowWarning(const std::string& message) {
    QString text = QString::fromStdString(message);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    MessageBoxes().Show({TMessageKind::Warning, QStringLiteral("Ошибка"), text});
}

// ---------------------------------------------------------------------------

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), FPreviousFormat(SetErrorBoxFormat({ApplicationTitle(), MessageOf})) {}

TApplication::~TApplication() {
    SetErrorBoxFormat(std::move(FPreviousFormat));
}

void TApplication::Initialize() {
    setApplicationName(ApplicationTitle());
    setStyle(new TApplicationStyle);
    installEventFilter(new TEnterClicksButtons(this));
    // Qt's own catalogue (Debian's qt6-translations-l10n); without it Qt's
    // texts stay English.  Loading maps one file, a fraction of a millisecond.
    FQtTexts = std::make_unique<QTranslator>();
    if (FQtTexts->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(FQtTexts.get());
        installTranslator(new TFileWordsTranslator(*FQtTexts, this));
    }
    setWindowIcon(ProgramIcon());
}

QIcon ProgramIcon() {
    return QIcon(new TResourceIconEngine);
}

int TApplication::Run(QWidget& mainWindow) {
    // The main window goes where the user left it in an earlier run.
    if (auto* main = qobject_cast<TMainWindow*>(&mainWindow)) {
        main->PlaceAtStart();
    } else {
        CentreOnScreen(&mainWindow);
    }
    mainWindow.show();
    exec();
    return 0;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    window->winId();  // the frame is known once the window exists
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

}  // namespace geomer
