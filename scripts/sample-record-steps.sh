# The steps on КЕРОН's main window that both smoke tests take, on Linux and under Wine. Sourced;
# the test defines press KEYS... and click X Y, relative to the main window.

# Opens journal.dbn of the data folder through "Файл", "Відкрити", in the main window titled $1,
# and sets `main` to the title that the window then has. The test defines await_window TITLE.
open_sample_journal() {
  press alt Down Down Return # Файл, Відкрити
  await_window 'Відкрити'
  xdotool type journal.dbn
  press Return
  main="$1  (journal.dbn)"
  await_window "$main"
}

# Opens the card and enters a record of 5-А for Гайдай А.А., whose PIN is 9040, with marks 7, 12
# and 9; the OK is pressed, the record is not yet saved.
enter_sample_record() {
  click 53 265 # The record card.
  click 335 76 # Its class.
  press Return
  # A closed box takes no arrows: Alt+Down opens its list, at the first item.
  press Tab alt+Down Down Return # Letter А, after the empty one.
  press Tab Tab alt+Down Return  # The first subject.
  press Tab alt+Down Down Return # Гайдай А.А.
  press Tab alt+Down Return      # The first kind of control.
  click 715 80                   # The first pupil's mark.
  press 7 1 2 9 Tab 9 0 4 0 Tab Return
}

# Saves the journal and closes the card, failing unless the file has grown past the size.
save_and_close_card() {
  click 114 265 # Save.
  eventually has_grown "$1" "$2" || fail "the new record was not saved"
  click 766 58 # Close the card.
}

# Quits through "?", "Вихід" and checks that the program ended well.
quit_program() {
  press alt Left Down Up Return
  eventually has_ended "$1" || fail "the program did not exit"
  wait "$1" || fail "the program exited with status $?"
}

has_grown() { [ "$(stat --format=%s "$1")" -gt "$2" ]; }
has_ended() { ! kill -0 "$1"; }
