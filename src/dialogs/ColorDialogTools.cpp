// The colour dialog's tools, history, named colours and pipette.
#include "dialogs/ColorDialog.h"

#include "color/ColorTools.h"
#include "dialogs/color/ColorBar.h"
#include "dialogs/color/HexaPalette.h"
#include "settings/Language.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

// Builds the small 16×12 icon shown beside each named colour in the drop-down. It is filled with
// the colour's red, green and blue channels only.
QPixmap swatch(TColor color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor(colorRed(color), colorGreen(color), colorBlue(color)));
    return pixmap;
}

} // namespace

// Each tool here takes the current new colour, transforms it and sends the result back through
// setNewColor. A tool result therefore takes the same path as any other new colour.
void TColorPick::lighter()
{
    setNewColor(lighterColor(m_newColor));
}

void TColorPick::darker()
{
    setNewColor(darkerColor(m_newColor));
}

void TColorPick::invert()
{
    setNewColor(invertedColor(m_newColor));
}

void TColorPick::grayscale()
{
    setNewColor(grayscaleColor(m_newColor));
}

void TColorPick::webSafe()
{
    setNewColor(webSafeColor(m_newColor));
}

// Returns the page stack to its first page. The intensity control and the palette's own intensity
// are set separately, so both must be reset here.
void TColorPick::resetHexa()
{
    m_pages->setCurrentIndex(0);
    m_intensity->setValue(1.0);
    m_hexa->setIntensity(100);
}

// m_navigating is true only while setNewColor runs, so it marks this one step. The buttons are
// refreshed afterwards because the history call that produced color has moved the position.
void TColorPick::showHistoryEntry(TColor color)
{
    m_navigating = true;
    setNewColor(color);
    m_navigating = false;
    updateHistoryButtons();
}

// Each undo/redo variant asks m_history for the colour at its new position and shows it.
void TColorPick::undo()
{
    showHistoryEntry(m_history.undo());
}

void TColorPick::undoToBeginning()
{
    showHistoryEntry(m_history.undoToBeginning());
}

void TColorPick::redo()
{
    showHistoryEntry(m_history.redo());
}

void TColorPick::redoToEnd()
{
    showHistoryEntry(m_history.redoToEnd());
}

void TColorPick::updateHistoryButtons()
{
    // Slots 0 and 1 follow canUndo and slots 2 and 3 follow canRedo, so the array must be filled
    // in that order.
    m_historyButtons[0]->setEnabled(m_history.canUndo());
    m_historyButtons[1]->setEnabled(m_history.canUndo());
    m_historyButtons[2]->setEnabled(m_history.canRedo());
    m_historyButtons[3]->setEnabled(m_history.canRedo());
}

void TColorPick::fillNames(TColorNamesLanguage language, bool keepSelection)
{
    // The partner has to be read from the table of the language still shown, before
    // m_namesLanguage is overwritten. For example, if row 5 of the old list has partner 12, the
    // new list opens at row 12. Without keepSelection, with no row, or with a partner out of
    // range, it opens at row 0.
    int partner = -1;
    const auto shown = namedColors(m_namesLanguage);
    if (keepSelection && m_names->currentIndex() >= 0 &&
        std::size_t(m_names->currentIndex()) < shown.size())
        partner = shown[std::size_t(m_names->currentIndex())].partner;
    m_namesLanguage = language;
    const auto table = namedColors(language);
    {
        // The blocker keeps the clear and the refill from sending index-change signals for
        // intermediate rows. It is released at the closing brace.
        const QSignalBlocker blocker(m_names);
        m_names->clear();
        for (const RNamedColor &entry : table)
            m_names->addItem(swatch(entry.color), QString::fromUtf16(entry.name));
        m_names->setCurrentIndex(partner >= 0 && partner < m_names->count() ? partner : 0);
    }
    // Only the button of the language now shown is visible.
    m_namesRus->setVisible(language == TColorNamesLanguage::Russian);
    m_namesEng->setVisible(language == TColorNamesLanguage::English);
    // The hint must be refreshed here because the blocked signals did not report the new row.
    updateNamesHint();
}

TColor TColorPick::selectedNamedColor() const
{
    const auto table = namedColors(m_namesLanguage);
    const int index = m_names->currentIndex();
    // Gives 0 when no row is selected or the row lies beyond the table.
    return index >= 0 && std::size_t(index) < table.size() ? table[std::size_t(index)].color : 0;
}

void TColorPick::updateNamesHint()
{
    m_names->setToolTip(m_names->currentText() + QStringLiteral("\r\n#") +
                        colorHexDigits(selectedNamedColor()));
}

void TColorPick::switchNamesLanguage()
{
    // Switching keeps the partner entry. The new colour is replaced only when that entry, or row 0
    // as the fallback, has a different colour from the one selected before.
    const TColor before = selectedNamedColor();
    fillNames(m_namesLanguage == TColorNamesLanguage::Russian ? TColorNamesLanguage::English
                                                              : TColorNamesLanguage::Russian,
              true);
    if (selectedNamedColor() != before)
        setNewColor(selectedNamedColor());
}

void TColorPick::chooseNamedColor(int index)
{
    // A negative index means no row, which the combo box reports while it is empty; it is ignored.
    if (index < 0)
        return;
    m_names->setCurrentIndex(index);
    updateNamesHint();
    setNewColor(selectedNamedColor());
}

void TColorPick::findNearestName()
{
    // If the selected name already matches the colour exactly, the selection stays. Otherwise the
    // nearest entry is chosen, and a negative result leaves the selection as it is.
    if (selectedNamedColor() == m_newColor)
        return;
    const int index = nearestNamedColor(namedColors(m_namesLanguage), m_newColor);
    if (index >= 0)
        chooseNamedColor(index);
}

void TColorPick::copyResult()
{
    QApplication::clipboard()->setText(m_result->text());
}

// Reading the screen needs a platform that lets a program grab it; Wayland and the offscreen
// platform do not.
bool TColorPick::pipetteAvailable()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") ||
           QGuiApplication::platformName() == QLatin1String("windows");
}

void TColorPick::startSampling()
{
    // Every flag, guard bit and the override cursor set here are undone by stopSampling. The
    // override cursor must be restored exactly once per set.
    m_sampling = true;
    m_navigating = true;
    m_guards |= HexaGroup | HslPickers | HsvPickers;
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
}

void TColorPick::sampleColor(TColor color)
{
    // Colours arriving outside a sampling run are dropped.
    if (m_sampling)
        setNewColor(color);
}

void TColorPick::stopSampling()
{
    // This early return makes the stop repeatable: the button release and done() can both call it
    // without restoring the cursor twice.
    if (!m_sampling)
        return;
    QApplication::restoreOverrideCursor();
    m_sampling = false;
    m_navigating = false;
    m_guards &= ~unsigned(HexaGroup | HslPickers | HsvPickers);
    // Re-applies the last colour once the guard bits and m_navigating are cleared, so it passes
    // through setNewColor once more under the normal flags.
    setNewColor(m_newColor);
}

bool TColorPick::eventFilter(QObject *watched, QEvent *event)
{
    // Only the pipette button, m_tools[5], is filtered; other objects go to the base class.
    if (watched != m_tools[5])
        return QDialog::eventFilter(watched, event);
    auto *mouse = dynamic_cast<QMouseEvent *>(event);
    // Non-mouse events on the button pass through untouched.
    if (!mouse)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        if (!pipetteAvailable()) {
            QToolTip::showText(mouse->globalPosition().toPoint(),
                               localized(TextId::ColorPipetteUnavailable, m_language), m_tools[5]);
            // The press is consumed so the button does not react where no screen can be read.
            return true;
        }
        // The press is not consumed. The button still gets it, and with it Qt's implicit mouse
        // grab, so moves outside the dialog keep arriving until release.
        startSampling();
    } else if (event->type() == QEvent::MouseMove && m_sampling) {
        const QPoint point = mouse->globalPosition().toPoint();
        // screenAt gives null for a point on no screen; such moves are skipped.
        if (QScreen *screen = QGuiApplication::screenAt(point)) {
            // grabWindow with window 0 takes coordinates relative to that screen. For example,
            // point (2000, 300) on a screen whose top-left is (1920, 0) gives (80, 300).
            const QPoint local = point - screen->geometry().topLeft();
            const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
            // A failed grab yields a null image, and no colour is sampled.
            if (!pixel.isNull()) {
                const QColor color = pixel.pixelColor(0, 0);
                sampleColor(makeColor(color.red(), color.green(), color.blue()));
            }
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        stopSampling();
    }
    return false;
}

void TColorPick::done(int result)
{
    // Sampling is stopped first so the cursor is restored however the dialog closes. After
    // closing, the history is emptied and the buttons are refreshed to match it.
    stopSampling();
    QDialog::done(result);
    m_history.clear();
    m_navigating = false;
    updateHistoryButtons();
}
