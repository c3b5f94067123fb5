"""The Quillmarsh theme, D major: heard on the title screen and, fuller,
at the ending. Both arrangements take their chords and tune from here so
the ending really is the opening come home."""

INTRO_BARS = ["D", "Gmaj7/D", "D", "Asus4 A"]
A_BARS = ["D", "A/C#", "Bm", "G", "Em", "A", "D/F# G", "Asus4 A"]
B_BARS = ["G", "A", "F#m", "Bm", "G", "D/F#", "Em7", "A7"]

# The intro's horn call foreshadows the theme's first bar.
INTRO_CALL = "r:8 F#4:1.5 E4:.5 D4:1 A3:1 E4:3 r:1"

A_TUNE = ("F#5:1.5 E5:.5 D5:1 A4:1 "
          "E5:3 C#5:1 "
          "D5:1.5 C#5:.5 B4:1 F#4:1 "
          "G4:2 A4:1 B4:1 "
          "G5:1.5 F#5:.5 E5:1 B4:1 "
          "C#5:2 E5:1 A5:1 "
          "F#5:1 E5:1 D5:1 B4:1 "
          "A4:1 D5:1 C#5:2 ")

B_TUNE = ("B4:1 D5:1 G5:1.5 F#5:.5 "
          "E5:1.5 D5:.5 C#5:1 A4:1 "
          "C#5:1 F#5:1 A5:1.5 F#5:.5 "
          "F#5:2 E5:1 D5:1 "
          "D5:1.5 E5:.5 D5:1 B4:1 "
          "A4:1.5 B4:.5 A4:1 F#4:1 "
          "G4:1 B4:1 E5:1 D5:1 "
          "C#5:1.5 B4:.5 A4:2 ")

# Long-note counter-line for the second half (horns), chord thirds and fifths.
B_COUNTER = ("D4:4 C#4:4 C#4:2 A3:2 D4:4 "
             "B3:4 A3:4 B3:2 D4:2 E4:2 C#4:2 ")

# The ending's last phrase: the tune's cadence, slowed, landing on the tonic.
CODA_BARS = ["G", "Em7", "Asus4 A7", "D", "D"]
CODA_TUNE = "B4:1 D5:1 G5:2 G5:1.5 F#5:.5 E5:2 E5:2 C#5:2 D5:8"
