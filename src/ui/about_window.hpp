#pragma once
// The About window: title, description, version, the developers' website as
// a link and, on the left, the whirl animation.
//
// Controls carry the object names of the window's description (Image1,
// Label1 .. Label5, Timer1); tests and accessibility tools find them by name.

#include <QDialog>
#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>

#include "ui/whirl.hpp"

class QLabel;
class QTimer;

namespace geomer {

class TPicture;

class TAboutWindow : public QDialog {
    Q_OBJECT
public:
    // How the website address reaches the browser; replaced in tests.
    using TUrlOpener = std::function<void(const QUrl&)>;

    // owner: the window the About window is centred over whenever it is shown.
    explicit TAboutWindow(QWidget* owner = nullptr);

    // Shows the window modally until it is closed.
    int ShowModal();

    // Fits the texts (once) before the window is first shown.
    void setVisible(bool visible) override;

    void SetUrlOpener(TUrlOpener opener) { FOpenUrl = std::move(opener); }
    const QString& SiteAddress() const { return FSiteAddress; }

    // Draws the next frame of the whirl, as each tick of the timer does.
    void DrawNextFrame();
    // The whirl as drawn so far (null before the first frame), and the
    // colour phase the next frame starts with.
    const QImage& Picture() const;
    const TWhirlPhase& Phase() const { return FPhase; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OpenWebsite();
    void HighlightLink();
    void UnhighlightLink();
    void FitTexts();
    // Puts the frame's centre on the owner's frame's centre.
    void CentreOverOwner();

    TPicture* FPicture = nullptr;
    QLabel* FTitle = nullptr;
    QLabel* FDescription = nullptr;
    QLabel* FInvitation = nullptr;
    QLabel* FVersion = nullptr;
    QLabel* FLink = nullptr;
    QTimer* FTimer = nullptr;

    TWhirlPhase FPhase;    // every opening goes on where the last one stopped
    QString FSiteAddress;  // the handler's own copy; the label only shows it
    TUrlOpener FOpenUrl;
    bool FTextsFitted = false;
    bool FCentring = false;  // shown, and the window manager's frame not yet counted
};

}  // namespace geomer
