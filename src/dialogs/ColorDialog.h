#pragma once

#include "color/ColorCode.h"
#include "color/ColorHistory.h"
#include "color/ColorNames.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QToolButton;
class TColorBar;
class TColorField;
class TColorPlane;
class TColorPreview;
class THexaPalette;

// The colour dialog's form: one colour edited with three pickers, fields in six models, tools,
// a history of the session and the named colours. Every change of the new colour, whatever its
// source, goes through setNewColor, which rewrites each group of controls except the groups
// that caused it. Controls carry object names, so tests reach them with findChild.
class TColorPick : public QDialog
{
    Q_OBJECT

public:
    // Groups of controls that show the colour; a group that is being edited is not rewritten.
    enum Group : unsigned
    {
        HexaGroup = 1u << 0,
        HslPickers = 1u << 1,
        HsvPickers = 1u << 2,
        HslFields = 1u << 3,
        HsvFields = 1u << 4,
        LabFields = 1u << 5,
        LchFields = 1u << 6,
        CmykFields = 1u << 7,
        RgbFields = 1u << 8,
        RgbBars = 1u << 9,
        HexField = 1u << 10,
    };

    explicit TColorPick(QWidget *parent = nullptr);

    // Makes the form ready for a showing: texts and named colours of the language, both previews
    // on the colour (which starts the history), the result notation.
    void prepare(TColor color, TStrFormat format, int language);

    [[nodiscard]] TColor newColor() const { return m_newColor; }
    [[nodiscard]] TColor currentColor() const { return m_currentColor; }
    [[nodiscard]] TStrFormat resultFormat() const;
    [[nodiscard]] QString resultText() const;
    [[nodiscard]] const TColorHistory &history() const { return m_history; }
    [[nodiscard]] TColorNamesLanguage namesLanguage() const { return m_namesLanguage; }
    [[nodiscard]] TColor selectedNamedColor() const;

    void setNewColor(TColor color, unsigned editedGroups = 0);

    void lighter();
    void darker();
    void invert();
    void grayscale();
    void webSafe();
    void resetHexa();
    void undo();
    void undoToBeginning();
    void redo();
    void redoToEnd();
    void switchNamesLanguage();
    void findNearestName();
    void chooseNamedColor(int index);
    void copyResult();

    // The pipette: sampling runs while the mouse button is held on its button.
    [[nodiscard]] static bool pipetteAvailable();
    void startSampling();
    void sampleColor(TColor color);
    void stopSampling();

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildPickers();
    QWidget *buildFields();
    QWidget *buildTools();
    void connectControls();
    void retranslate();
    void fillNames(TColorNamesLanguage language, bool keepSelection);
    void updateNamesHint();
    void rewriteGroups(unsigned skip);
    void rebuildFrom(unsigned group);
    void showHistoryEntry(TColor color);
    void updateHistoryButtons();
    void updatePreviewHints();

    int m_language = 0;
    TColor m_newColor = 0xFFFFFF;
    TColor m_currentColor = 0xFFFFFF;
    TColorHistory m_history;
    bool m_navigating = false;
    unsigned m_guards = 0;
    bool m_sampling = false;
    TColorNamesLanguage m_namesLanguage = TColorNamesLanguage::Russian;

    QTabWidget *m_pages = nullptr;
    THexaPalette *m_hexa = nullptr;
    TColorBar *m_intensity = nullptr;
    TColorPlane *m_hsField = nullptr;
    TColorBar *m_lightness = nullptr;
    TColorPlane *m_hsCircle = nullptr;
    TColorBar *m_valueBar = nullptr;
    TColorPreview *m_preview = nullptr;
    QLabel *m_newLabel = nullptr;
    QLabel *m_currentLabel = nullptr;
    TColorField *m_fields[20] = {};
    QSlider *m_bars[3] = {};
    QToolButton *m_tools[6] = {};
    QToolButton *m_historyButtons[4] = {};
    QComboBox *m_names = nullptr;
    QToolButton *m_findName = nullptr;
    QToolButton *m_namesRus = nullptr;
    QToolButton *m_namesEng = nullptr;
    QLabel *m_resultLabel = nullptr;
    QComboBox *m_resultFormat = nullptr;
    QLineEdit *m_result = nullptr;
    QToolButton *m_copy = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_webSafe = nullptr;
};

// The colour dialog as callers use it: a colour and a notation in, the same out on OK. The form
// is made on first use and kept for the whole process.
class TColorPickDialog
{
public:
    // Shows the form modally and returns its result code; tests answer in place of the user.
    using TRun = std::function<int(TColorPick &)>;

    TColor Color = 0xFFFFFF;
    TStrFormat OutFormat = TStrFormat::sfHex;

    [[nodiscard]] QString ColorText() const;
    bool Execute(int language, const TRun &run = {});

    // The process-wide form.
    [[nodiscard]] static TColorPick &form();
};
