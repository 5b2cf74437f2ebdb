// The number utilities window "ぽてこ電卓２ 第２画面": one typed number of at most nine
// characters written in base 2, 8 or 16, or tested as a prime or a leap year.
//
// The main window opens it modal and centred over itself, made afresh at every opening
// (FormMain::modalWindow<FormSub>()), so nothing typed or answered survives a closing.
// Closing it by its menu "戻る(&B)" or its title bar ends exec(). The answers themselves
// come from number_answers.h; the window reads the text, asks, and writes the answer
// or shows the refusal. Esc anywhere in the window empties the input and the answer.
#pragma once

#include <QDialog>

class QLineEdit;

namespace poteden {

class ResultLabel;

class FormSub : public QDialog {
    Q_OBJECT

public:
    explicit FormSub(QWidget* owner = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void operationKey_Click(int index);
    void cmdSubClear_Click();
    void showAnswer(const QString& text);
    void refuse();

    QLineEdit* TxtSubInput = nullptr;
    ResultLabel* lblSubAnswer = nullptr;
};

}  // namespace poteden
