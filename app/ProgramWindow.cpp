// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ProgramWindow.h"

#include "app/page/PageFit.h"
#include "app/QtDialogBoxes.h"
#include "app/WindowDesign.h"
#include "app/Zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#ifdef Q_OS_WASM
#include <qpa/qwindowsysteminterface.h>
#endif

#include <algorithm>

namespace {
const QString zoomKey = QStringLiteral("zoom");
const QString languageKey = QStringLiteral("language");
// Long enough for the window's first paint, well before a student can read it and press.
constexpr int controlsAheadMilliseconds = 200;
} // namespace

ProgramWindow::ProgramWindow(const ProgramVariant& variant, const StartOptions& options)
    : variant(variant)
    , lesson(options.lesson.value_or(freshLesson()))
    , transcribed(options.transcript)
{
    QSettings settings;
    factor = std::clamp(options.scale.value_or(settings.value(zoomKey, 1.0).toDouble()),
                        Zoom::smallestFactor, Zoom::largestFactor);
    if (options.scale)
        settings.setValue(zoomKey, factor);
    else // A zoom remembered from a larger screen, a projector's, is held to this one.
        factor = std::min(factor, largestFittingZoom());
    const QString language =
        options.language.value_or(settings.value(languageKey, Translations::Czech).toString());
    if (options.language)
        settings.setValue(languageKey, language);
    translations.use(language);
    if (factor != 1.0)
        Zoom::apply(factor);
#ifdef Q_OS_WASM
    fit = std::make_unique<PageFit>(windowDesign, factor);
#endif
    make();
    frmTable->show();
    takeKeys();
    if (transcript)
        transcript->writeWindow();
}

ProgramWindow::~ProgramWindow() = default;

void ProgramWindow::make()
{
    frmTable = std::make_unique<TfrmTable>(variant, nullptr, nullptr, lesson);
    frmTable->setLanguage(translations.language());
    connect(frmTable.get(), &TfrmTable::zoomRequested, this, &ProgramWindow::zoomBy);
    connect(frmTable.get(), &TfrmTable::fullScreenRequested, this,
            &ProgramWindow::toggleFullScreen);
    connect(frmTable.get(), &TfrmTable::languageRequested, this, &ProgramWindow::speak);
    // Once the window is up and before a student can press its button, the controls and the
    // box a later step shows are made, so that no step waits for them.
    QTimer::singleShot(controlsAheadMilliseconds, frmTable.get(), [table = frmTable.get()] {
        table->makeControlsAhead();
        QtDialogBoxes::drawOneAhead();
    });
    if (transcribed)
        transcript = std::make_unique<Transcript>(*frmTable);
}

void ProgramWindow::zoomBy(int direction)
{
    if (fullScreen)
        return;
    const double scale = direction > 0   ? std::min(Zoom::larger(factor), largestFittingZoom())
                         : direction < 0 ? Zoom::smaller(factor)
                                         : 1.0;
    // A window already larger than its screen (--scale asked for it) grows no further.
    if (scale == factor || (direction > 0 && scale < factor))
        return;
    factor = scale;
    QSettings().setValue(zoomKey, factor);
    remake(factor);
}

void ProgramWindow::toggleFullScreen()
{
    fullScreen = !fullScreen;
    remake(fullScreen ? fullScreenScale() : factor);
}

void ProgramWindow::speak(const QString& language)
{
    QSettings().setValue(languageKey, language);
    // The window's texts are made in the language spoken when they are made.
    QTimer::singleShot(0, this, [this, language] {
        translations.use(language);
        remake(fullScreen ? fullScreenScale() : factor);
    });
}

// Where no window manager activates a new window (the browser's page), the window is given the
// keys all the same; there they are its own at once, not after the page's first frames, which
// take long enough for a student's first key to come before.
void ProgramWindow::takeKeys()
{
    frmTable->activateWindow();
#ifdef Q_OS_WASM
    QWindowSystemInterface::flushWindowSystemEvents();
#endif
}

// The window's design fills the screen at this scale, every proportion kept.
double ProgramWindow::fullScreenScale() const
{
    const QScreen* screen =
        frmTable && frmTable->screen() ? frmTable->screen() : QGuiApplication::primaryScreen();
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    return std::min(double(pixels.width()) / windowDesign.width(),
                    double(pixels.height()) / windowDesign.height());
}

// The largest zoom step at which the window, with its frame, fits the free area of the screen
// it is on (before it is made, the screen it opens on).
double ProgramWindow::largestFittingZoom() const
{
    const QWidget* window = frmTable.get();
    const QScreen* screen =
        window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const double deviceRatio = screen->devicePixelRatio();
    const QSizeF frame = window && window->isVisible() && !window->isFullScreen()
                             ? QSizeF(window->frameGeometry().size() - window->size()) * deviceRatio
                             : QSizeF();
    return Zoom::largestThatFits(QSizeF(windowDesign) * (deviceRatio / Zoom::applied()), frame,
                                 QSizeF(screen->availableGeometry().size()) * deviceRatio);
}

void ProgramWindow::remake(double scale)
{
    // The request comes from the window itself; it goes once its key press is done with.
    QTimer::singleShot(0, this, [this, scale] {
        const TfrmTable::Place place = frmTable->place();
        const QPoint corner = frmTable->pos() * frmTable->devicePixelRatio();
        transcript.reset();
        frmTable.reset();
        Zoom::apply(scale);
        make();
        frmTable->restore(place);
        if (transcript)
            transcript->writeWindow();
        if (fullScreen) {
            frmTable->showFullScreen();
        } else {
            frmTable->move(corner / frmTable->devicePixelRatio());
            frmTable->show();
        }
        takeKeys();
    });
}

#include "moc_ProgramWindow.cpp"
