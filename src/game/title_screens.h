// The pages of plain text around a game: credits, language, difficulty, introduction and title.
#pragma once

namespace brackmoor {

struct Ui;

void show_credits(Ui& ui);
/// Needs the language file still in the scratch buffer.
void choose_language(Ui& ui);
void choose_difficulty(Ui& ui);
void show_intro_text(Ui& ui);
/// True for another game, false to leave.
bool show_title_screen(Ui& ui);

} // namespace brackmoor
