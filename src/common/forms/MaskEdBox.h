#pragma once
#include <QLineEdit>
#include <vector>

namespace talvero::common {

// The masked edit field of the windows. The mask has one place per character: "#" or "9" a
// digit, "?" a letter, "A" or "a" a letter or digit, "&" or "C" any character; any other
// character is a literal, shown in its place and passed over while typing ("\" makes the next
// character a literal). The field shows the prompt character in every empty place, overwrites in
// place and takes no character outside the mask; a click past the first empty place puts the caret
// there, End goes to the end of what was typed; after the program's write it waits at the first
// empty place.
// A mask of "&" places only is free text up to its length, the prompt painted after the text (a
// stored "_" would otherwise read as an empty place). An empty mask takes free text up to MaxLength.
// Change() fires on every change of the text, typed or written by the program.
class MaskEdBox final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MaskEdBox)

public:
    explicit MaskEdBox(QWidget* parent = nullptr);

    void setMask(const QString& mask);  // also sets MaxLength to the mask's length
    QString Mask() const { return mask_; }
    void setPromptChar(QChar prompt);
    QChar PromptChar() const { return prompt_; }
    // Text gives the literals in their places and, with this set, the prompt character in every
    // empty place as the field shows it ("8_:00"); without it the empty places are left out, so
    // an untouched field of digit places reads as empty.
    void setPromptsInText(bool prompts) { promptsInText_ = prompts; }

    // Written through QLineEdit::setText, which fires Change() at once.
    QString Text() const;
    // What was typed, without the literals and the prompt characters.
    QString ClipText() const;
    int MaxLength() const { return maxLength(); }

    // True when every character of the text fits its place of the mask.
    static bool fitsMask(const QString& mask, const QString& text);

signals:
    void Change();
    void GotFocus();
    void LostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool placed() const { return !literal_.empty(); }  // on the toolkit's input mask
    int firstEmptyPlace() const;
    int endOfTyped() const;
    void caretToFirstEmpty();
    void applyMask();
    void setToolkitMask();

    QString mask_;
    QChar prompt_ = QLatin1Char('_');
    bool promptsInText_ = false;
    bool typing_ = false;  // inside a key press
    std::vector<bool> literal_;  // per shown place: a literal of the mask
};

}  // namespace talvero::common
