#pragma once
// The screens of the program, each created once at start-up.
class TForm;

// The screen that the table of results returns to for a ReturnScreen code,
// or nullptr for a code that names none.
TForm* ReturnScreenForm(int code);

// The summary that serves the test being played: the one of twenty rows for
// 15 and 20 questions, the one of ten rows otherwise.
TForm* TestSummaryForm();
