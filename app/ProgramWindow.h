// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/StartOptions.h"
#include "app/TfrmTable.h"
#include "app/Transcript.h"
#include "app/Translations.h"

#include <QObject>
#include <QPoint>
#include <memory>

class PageFit;

// The program's main window through the teacher's changes: a zoom, full screen or another
// language makes the window anew, at its new size or in its new language, showing what it
// showed where the lesson stood. The zoom and the language are remembered between starts.
class ProgramWindow : public QObject
{
    Q_OBJECT

public:
    ProgramWindow(const ProgramVariant& variant, const StartOptions& options);
    ~ProgramWindow() override;

    TfrmTable& window() { return *frmTable; }
    double zoom() const { return factor; }
    QString language() const { return translations.language(); }

private:
    void zoomBy(int direction);
    void toggleFullScreen();
    void speak(const QString& language);
    // Makes the window anew at `scale`, after the old one is gone: Qt scales only the windows
    // made after the scale is set.
    void remake(double scale);
    void make();
    void takeKeys();
    double fullScreenScale() const;
    double largestFittingZoom() const;

    const ProgramVariant& variant;
    const std::uint64_t lesson;
    Translations translations;
    double factor = 1.0;
    bool fullScreen = false;
    // In the page, the windows drawn smaller where the page is smaller than the design.
    std::unique_ptr<PageFit> fit;
    std::unique_ptr<TfrmTable> frmTable;
    // Made with each window when the command line asks for it, and gone before the window.
    const bool transcribed;
    std::unique_ptr<Transcript> transcript;
};
