#pragma once
// The About window: title, description, version, the developers' website as
// a link and, on the left, the whirl animation.

#include <QDialog>
#include <QImage>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

#include "ui/whirl.hpp"

class QLabel;
class QTimer;

namespace geomer {

// The colour phase of the whirl, kept for the whole run: every opening of the
// About window continues where the previous one stopped.
extern TWhirlPhase WhirlPhase;

// A picture control: shows its bitmap, which is created on first use with the
// control's size and keeps whatever was last drawn on it.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent = nullptr);

    QImage& Picture();                                 // creates the bitmap on first use
    const QImage& Bitmap() const { return FPicture; }  // null until first drawn

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage FPicture;
};

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // How the website address reaches the browser; replaced in tests.
    using TUrlOpener = std::function<void(const QUrl&)>;

    // owner: the window the About window is centred over whenever it is shown.
    explicit TForm2(QWidget* owner = nullptr);

    int ShowModal();

    // Fits the texts (once) before the window is first shown.
    void setVisible(bool visible) override;

    void SetUrlOpener(TUrlOpener opener) { FOpenUrl = std::move(opener); }
    const QString& SiteAddress() const { return FSiteAddress; }

    TImage* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QTimer* Timer1 = nullptr;

    void Label5Click(QObject* sender);
    void Label5MouseEnter(QObject* sender);
    void Label5MouseLeave(QObject* sender);
    void Timer1Timer(QObject* sender);
    void FormShow(QObject* sender);
    void FormClose(QObject* sender);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void DrawWhirl();
    void FitTexts();

    QString FSiteAddress;  // the handler's own copy; the label only shows it
    TUrlOpener FOpenUrl;
    bool FTextsFitted = false;
};

}  // namespace geomer
