<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
    <context>
        <name>FileFailureReason</name>
        <message>
            <source>folder „%1” nie istnieje</source>
            <translation>the folder “%1” does not exist</translation>
        </message>
        <message>
            <source>dysk lub system plików jest tylko do odczytu</source>
            <translation>the disk or file system is read-only</translation>
        </message>
        <message>
            <source>brak uprawnień do zapisu w tym miejscu</source>
            <translation>no permission to write here</translation>
        </message>
        <message>
            <source>brak wolnego miejsca na dysku</source>
            <translation>no free space on the disk</translation>
        </message>
        <message>
            <source>plik byłby większy, niż pozwala ograniczenie rozmiaru pliku (w systemie lub w systemie plików)</source>
            <translation>the file would exceed the limit on a file's size (set by the system or the file system)</translation>
        </message>
        <message>
            <source>system zgłosił błąd: %1</source>
            <translation>the system reported an error: %1</translation>
        </message>
    </context>
    <context>
        <name>PlotSummary</name>
        <message>
            <source>%1: od %2 do %3</source>
            <translation>%1: from %2 to %3</translation>
        </message>
        <message>
            <source>%1 — brak danych</source>
            <translation>%1 — no data yet</translation>
        </message>
        <message>
            <source>%1 — punktów: %2, ostatni: (%3; %4)</source>
            <translation>%1 — points: %2, last: (%3; %4)</translation>
        </message>
    </context>
    <context>
        <name>QMessageBox</name>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
    </context>
    <context>
        <name>SpinArrowNames</name>
        <message>
            <source>zwiększ masę m</source>
            <translation>increase mass m</translation>
        </message>
        <message>
            <source>zmniejsz masę m</source>
            <translation>decrease mass m</translation>
        </message>
        <message>
            <source>zwiększ współczynnik sprężystości k</source>
            <translation>increase spring constant k</translation>
        </message>
        <message>
            <source>zmniejsz współczynnik sprężystości k</source>
            <translation>decrease spring constant k</translation>
        </message>
        <message>
            <source>zwiększ współczynnik siły lepkości f</source>
            <translation>increase damping coefficient f</translation>
        </message>
        <message>
            <source>zmniejsz współczynnik siły lepkości f</source>
            <translation>decrease damping coefficient f</translation>
        </message>
        <message>
            <source>zwiększ współczynnik tarcia u</source>
            <translation>increase coefficient of kinetic friction u</translation>
        </message>
        <message>
            <source>zmniejsz współczynnik tarcia u</source>
            <translation>decrease coefficient of kinetic friction u</translation>
        </message>
        <message>
            <source>zwiększ położenie x</source>
            <translation>increase position x</translation>
        </message>
        <message>
            <source>zmniejsz położenie x</source>
            <translation>decrease position x</translation>
        </message>
        <message>
            <source>zwiększ prędkość v</source>
            <translation>increase velocity v</translation>
        </message>
        <message>
            <source>zmniejsz prędkość v</source>
            <translation>decrease velocity v</translation>
        </message>
        <message>
            <source>zwiększ amplitudę F</source>
            <translation>increase amplitude F</translation>
        </message>
        <message>
            <source>zmniejsz amplitudę F</source>
            <translation>decrease amplitude F</translation>
        </message>
        <message>
            <source>zwiększ częstość w</source>
            <translation>increase angular frequency w</translation>
        </message>
        <message>
            <source>zmniejsz częstość w</source>
            <translation>decrease angular frequency w</translation>
        </message>
    </context>
    <context>
        <name>TArithmeticError</name>
        <message>
            <source>Invalid floating point operation</source>
            <translation>Invalid floating point operation</translation>
        </message>
        <message>
            <source>Floating point division by zero</source>
            <translation>Floating point division by zero</translation>
        </message>
        <message>
            <source>Floating point overflow</source>
            <translation>Floating point overflow</translation>
        </message>
        <message>
            <source>Floating point error</source>
            <translation>Floating point error</translation>
        </message>
    </context>
    <context>
        <name>TCommandLine</name>
        <message>
            <source>Pomoc: %1 --help
</source>
            <translation>Help: %1 --help
</translation>
        </message>
        <message>
            <source>%1: nieznana opcja „%2%3”
</source>
            <translation>%1: unknown option “%2%3”
</translation>
        </message>
        <message>
            <source>%1: nieznany język „%2” (do wyboru: %3)
</source>
            <translation>%1: unknown language “%2” (choose from: %3)
</translation>
        </message>
        <message>
            <source>%1: nie można zapisać wyniku: %2
</source>
            <translation>%1: cannot write the output: %2
</translation>
        </message>
        <message>
            <source>Użycie: %1 [opcje] [PLIK]
Wavorin: symulacja i animacja oscylatora mechanicznego (klocek na sprężynie
z tarciem, siłą lepkości i harmoniczną siłą wymuszającą).
Bez opcji otwiera okno programu; z PLIKIEM (lekcja .wavorin) otwiera
w nim tę lekcję.

Opcje:
  -h, --help     wyświetla tę pomoc i kończy działanie
  -v, --version  wyświetla wersję programu i kończy działanie
  --language &lt;pl|en&gt;
                 język programu w tym uruchomieniu (polski, angielski)

Przyjmuje też standardowe opcje systemu okien Qt (np. -platform, -style).
</source>
            <translation>Usage: %1 [options] [FILE]
Wavorin: simulation and animation of a mechanical oscillator (a block on a spring
with friction, a viscous force and a harmonic driving force).
Without options it opens the program's window; with a FILE (a .wavorin lesson)
it opens that lesson in it.

Options:
  -h, --help     shows this help and ends
  -v, --version  shows the program's version and ends
  --language &lt;pl|en&gt;
                 the program's language for this run (Polish, English)

Also takes the standard options of Qt's window system (e.g. -platform, -style).
</translation>
        </message>
        <message>
            <source>%1: program otwiera najwyżej jeden plik lekcji (podano też „%2”)
</source>
            <translation>%1: the program opens at most one lesson file (“%2” given as well)
</translation>
        </message>
    </context>
    <context>
        <name>TErrorBox</name>
        <message>
            <source>Unknown error</source>
            <translation>Unknown error</translation>
        </message>
    </context>
    <context>
        <name>TGraphsForm</name>
        <message>
            <source>Wykresy</source>
            <translation>Graphs</translation>
        </message>
        <message>
            <source>czas t [s]</source>
            <translation>time t [s]</translation>
        </message>
        <message>
            <source>położenie x [m]</source>
            <translation>position x [m]</translation>
        </message>
        <message>
            <source>prędkość v [m/s]</source>
            <translation>velocity v [m/s]</translation>
        </message>
        <message>
            <source>siła wymuszająca F [N]</source>
            <translation>driving force F [N]</translation>
        </message>
        <message>
            <source>położenie x</source>
            <translation>position x</translation>
        </message>
        <message>
            <source>prędkość v</source>
            <translation>velocity v</translation>
        </message>
        <message>
            <source>siła wymuszająca F</source>
            <translation>driving force F</translation>
        </message>
        <message>
            <source>maksima x</source>
            <translation>peaks of x</translation>
        </message>
        <message>
            <source>x(t)</source>
            <translation>x(t)</translation>
        </message>
        <message>
            <source>v(x), ostatnie 20 s</source>
            <translation>v(x), last 20 s</translation>
        </message>
        <message>
            <source>Portret fazowy</source>
            <translation>Phase portrait</translation>
        </message>
        <message>
            <source>energia E [J]</source>
            <translation>energy E [J]</translation>
        </message>
        <message>
            <source>kinetyczna ½·m·v²</source>
            <translation>kinetic ½·m·v²</translation>
        </message>
        <message>
            <source>potencjalna ½·k·x²</source>
            <translation>potential ½·k·x²</translation>
        </message>
        <message>
            <source>suma</source>
            <translation>total</translation>
        </message>
        <message>
            <source>Energia</source>
            <translation>Energy</translation>
        </message>
        <message>
            <source>ruch_%1.csv</source>
            <translation>motion_%1.csv</translation>
        </message>
        <message>
            <source>wykres_%1.png</source>
            <translation>graph_%1.png</translation>
        </message>
        <message>
            <source>x teoretyczne</source>
            <translation>theoretical x</translation>
        </message>
        <message>
            <source>różnica x − x teor. [m]</source>
            <translation>difference x − theor. x [m]</translation>
        </message>
        <message>
            <source>różnica x − x teor.</source>
            <translation>difference x − theor. x</translation>
        </message>
        <message>
            <source>&amp;Teoria</source>
            <translation>&amp;Theory</translation>
        </message>
        <message>
            <source>&amp;różnica</source>
            <translation>&amp;difference</translation>
        </message>
        <message>
            <source>energia i praca [J]</source>
            <translation>energy and work [J]</translation>
        </message>
        <message>
            <source>zmiana energii mech. E − E₀</source>
            <translation>change of mech. energy E − E₀</translation>
        </message>
        <message>
            <source>praca siły lepkości</source>
            <translation>work of the viscous force</translation>
        </message>
        <message>
            <source>praca tarcia suchego</source>
            <translation>work of dry friction</translation>
        </message>
        <message>
            <source>praca wymuszenia</source>
            <translation>work of the drive</translation>
        </message>
        <message>
            <source>Bilans energii</source>
            <translation>Energy balance</translation>
        </message>
        <message>
            <source>Brak rozwiązania dokładnego: masa m musi być dodatnia.</source>
            <translation>No exact solution: the mass m must be positive.</translation>
        </message>
        <message>
            <source>Brak rozwiązania w postaci zamkniętej: tarcie suche razem z siłą lepkości lub wymuszeniem.</source>
            <translation>No closed-form solution: dry friction together with the viscous force or the drive.</translation>
        </message>
        <message>
            <source>Rozwiązanie dokładne tarcia suchego wymaga sprężyny (k &gt; 0).</source>
            <translation>The exact solution with dry friction needs a spring (k &gt; 0).</translation>
        </message>
        <message>
            <source>Brak rozwiązania dokładnego dla stałej siły (w = 0) bez sprężyny.</source>
            <translation>No exact solution for a constant force (w = 0) without a spring.</translation>
        </message>
        <message>
            <source>Rozwiązanie dokładne z tych samych warunków początkowych, linią przerywaną</source>
            <translation>The exact solution from the same initial conditions, as a dashed line</translation>
        </message>
        <message>
            <source>Położenie symulowane minus dokładne, na osobnej osi</source>
            <translation>Simulated minus exact position, on an axis of its own</translation>
        </message>
        <message>
            <source>skoki energii przy zmianie m, k</source>
            <translation>energy jumps at changes of m, k</translation>
        </message>
        <message>
            <source>reszta (E − E₀ − prace − skoki)</source>
            <translation>residual (E − E₀ − work − jumps)</translation>
        </message>
        <message>
            <source>wykres: %1</source>
            <translation>plot: %1</translation>
        </message>
    </context>
    <context>
        <name>THelpViewer</name>
        <message>
            <source>Wavorin – pomoc</source>
            <translation>Wavorin – help</translation>
        </message>
    </context>
    <context>
        <name>TLessonDescriptionForm</name>
        <message>
            <source>Opis lekcji</source>
            <translation>Lesson description</translation>
        </message>
        <message>
            <source>opis lekcji</source>
            <translation>lesson description</translation>
        </message>
        <message>
            <source>opis lekcji w Markdown</source>
            <translation>lesson description in Markdown</translation>
        </message>
        <message>
            <source>&amp;Edytuj</source>
            <translation>&amp;Edit</translation>
        </message>
        <message>
            <source>Przełącza między opisem a jego tekstem w Markdown</source>
            <translation>Switches between the description and its Markdown text</translation>
        </message>
        <message>
            <source>Opis jest zbyt obszerny, by pokazać go sformatowanym; widać jego tekst bez formatowania.</source>
            <translation>The description is too large to be shown formatted; its text is shown without formatting.</translation>
        </message>
        <message>
            <source>Opis lekcji – %1</source>
            <translation>Lesson description – %1</translation>
        </message>
        <message>
            <source>Tryb: edycja Markdown</source>
            <translation>Mode: editing Markdown</translation>
        </message>
        <message>
            <source>Tryb: podgląd</source>
            <translation>Mode: preview</translation>
        </message>
    </context>
    <context>
        <name>TLessonFile</name>
        <message>
            <source>Nie można otworzyć lekcji „%1”: %2</source>
            <translation>Cannot open the lesson “%1”: %2</translation>
        </message>
        <message>
            <source>wartość klucza „%1” nie jest tekstem</source>
            <translation>the value of the key “%1” is not a text</translation>
        </message>
        <message>
            <source>parametr „%1” nie jest liczbą, którą przyjmuje pole</source>
            <translation>the parameter “%1” is not a number the field takes</translation>
        </message>
        <message>
            <source>parametr „%1” nie jest ani tekstem, ani liczbą</source>
            <translation>the parameter “%1” is neither a text nor a number</translation>
        </message>
        <message>
            <source>wartość „%1” parametru „%2” nie jest liczbą, którą przyjmuje pole (zapis dziesiętny z kropką, bez wykładnika)</source>
            <translation>the value “%1” of the parameter “%2” is not a number the field takes (decimal notation with a point, no exponent)</translation>
        </message>
        <message>
            <source>okno „%1” nie mówi, czy jest otwarte ("open": true lub false)</source>
            <translation>the window “%1” does not say whether it is open ("open": true or false)</translation>
        </message>
        <message>
            <source>plik jest większy niż 1 MB, a tak dużej lekcji nie ma</source>
            <translation>the file is larger than 1 MB, and no lesson is that large</translation>
        </message>
        <message>
            <source>to nie jest poprawny JSON (%1, wiersz %2, kolumna %3)</source>
            <translation>this is not valid JSON (%1, line %2, column %3)</translation>
        </message>
        <message>
            <source>to nie jest plik lekcji programu Wavorin</source>
            <translation>this is not a Wavorin lesson file</translation>
        </message>
        <message>
            <source>wersja formatu nie jest liczbą całkowitą od 1 w górę</source>
            <translation>the format version is not a whole number from 1 up</translation>
        </message>
        <message>
            <source>plik ma wersję %1 formatu, a ten program czyta wersje do %2; potrzebny jest nowszy program</source>
            <translation>the file has format version %1, and this program reads versions up to %2; a newer program is needed</translation>
        </message>
        <message>
            <source>brak obiektu „parameters”</source>
            <translation>the object “parameters” is missing</translation>
        </message>
        <message>
            <source>nieznany parametr „%1” (znane to m, k, f, u, x0, v0, F, w)</source>
            <translation>unknown parameter “%1” (the known ones are m, k, f, u, x0, v0, F, w)</translation>
        </message>
        <message>
            <source>brak parametru „%1”</source>
            <translation>the parameter “%1” is missing</translation>
        </message>
        <message>
            <source>wartość klucza „windows” nie jest obiektem</source>
            <translation>the value of the key “windows” is not an object</translation>
        </message>
        <message>
            <source>wartość klucza „translations” nie jest obiektem</source>
            <translation>the value of the key “translations” is not an object</translation>
        </message>
        <message>
            <source>tłumaczenie „%1” nie jest obiektem</source>
            <translation>the translation “%1” is not an object</translation>
        </message>
        <message>
            <source>Nie można zapisać lekcji w pliku „%1”: %2</source>
            <translation>Cannot save the lesson in the file “%1”: %2</translation>
        </message>
        <message>
            <source>to nie jest zwykły plik</source>
            <translation>it is not an ordinary file</translation>
        </message>
        <message>
            <source>to nie jest zwykły plik, lecz folder</source>
            <translation>it is not an ordinary file but a folder</translation>
        </message>
        <message>
            <source>to nie jest zwykły plik, lecz potok nazwany (FIFO)</source>
            <translation>it is not an ordinary file but a named pipe (FIFO)</translation>
        </message>
        <message>
            <source>to nie jest zwykły plik, lecz urządzenie</source>
            <translation>it is not an ordinary file but a device</translation>
        </message>
        <message>
            <source>to nie jest zwykły plik, lecz gniazdo</source>
            <translation>it is not an ordinary file but a socket</translation>
        </message>
        <message>
            <source>Nie można otworzyć lekcji „%1”: wartość %2 parametru „%3” leży poza zakresem pola, od %4 do %5</source>
            <translation>Cannot open the lesson “%1”: the value %2 of the parameter “%3” lies outside the field's range, %4 to %5</translation>
        </message>
    </context>
    <context>
        <name>TOverwriteQuestion</name>
        <message>
            <source>Plik lekcji „%1” zmienił się na dysku, odkąd go otwarto lub zapisano. Zapisanie zastąpi tamte zmiany.</source>
            <translation>The lesson file “%1” changed on disk since it was opened or saved. Saving will replace those changes.</translation>
        </message>
        <message>
            <source>Zapisz mimo to</source>
            <translation>Save anyway</translation>
        </message>
        <message>
            <source>Anuluj</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>TParameterTable</name>
        <message>
            <source>kg</source>
            <translation>kg</translation>
        </message>
        <message>
            <source>N/m</source>
            <translation>N/m</translation>
        </message>
        <message>
            <source>N·s/m</source>
            <translation>N·s/m</translation>
        </message>
        <message>
            <source>m</source>
            <translation>m</translation>
        </message>
        <message>
            <source>m/s</source>
            <translation>m/s</translation>
        </message>
        <message>
            <source>N</source>
            <translation>N</translation>
        </message>
        <message>
            <source>rad/s</source>
            <translation>rad/s</translation>
        </message>
    </context>
    <context>
        <name>TPlotFile</name>
        <message>
            <source>nie udało się utworzyć obrazu</source>
            <translation>the picture could not be made</translation>
        </message>
    </context>
    <context>
        <name>TPlotWindow</name>
        <message>
            <source>Dane CSV (*.csv)</source>
            <translation>CSV data (*.csv)</translation>
        </message>
        <message>
            <source>Obraz PNG (*.png);;Dokument PDF (*.pdf)</source>
            <translation>PNG image (*.png);;PDF document (*.pdf)</translation>
        </message>
        <message>
            <source>&amp;Plik</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>Zapisz &amp;dane (CSV)…</source>
            <translation>Save &amp;data (CSV)…</translation>
        </message>
        <message>
            <source>Zapisz &amp;obraz (PNG, PDF)…</source>
            <translation>Save &amp;image (PNG, PDF)…</translation>
        </message>
        <message>
            <source>Za&amp;mknij</source>
            <translation>&amp;Close</translation>
        </message>
        <message>
            <source>Zapisz dane (CSV)</source>
            <translation>Save data (CSV)</translation>
        </message>
        <message>
            <source>Zapisz obraz</source>
            <translation>Save image</translation>
        </message>
        <message>
            <source>Nie udało się zapisać pliku „%1”.

Przyczyna: %2

Wcześniejszy plik o tej nazwie, jeśli był, pozostał bez zmian.</source>
            <translation>The file “%1” could not be saved.

Reason: %2

An earlier file of that name, if there was one, is unchanged.</translation>
        </message>
    </context>
    <context>
        <name>TResonanceForm</name>
        <message>
            <source>Nie ma siły wymuszającej (F = 0), więc ruch nie ma na co odpowiadać: ustaw amplitudę F różną od zera, aby zmierzyć rezonans.</source>
            <translation>There is no driving force (F = 0), so the motion has nothing to respond to: set a non-zero amplitude F to measure the resonance.</translation>
        </message>
        <message>
            <source>Masa m musi być dodatnia i skończona: bez niej ruch nie jest określony, więc nie ma czego mierzyć.</source>
            <translation>The mass m must be positive and finite: without it the motion is not defined, so there is nothing to measure.</translation>
        </message>
        <message>
            <source>Każda częstość zakresu musi być dodatnia i skończona: popraw pola „w od” i „do”.</source>
            <translation>Every angular frequency of the range must be positive and finite: correct the fields “w from” and “to”.</translation>
        </message>
        <message>
            <source>Zakres sięga częstości, których okres ma mniej niż %1 kroków całkowania po %2 ms: najwyższa dozwolona częstość to 2π/(%1·%2 ms) ≈ %3 rad/s. Zmniejsz górną granicę zakresu.</source>
            <translation>The range reaches frequencies whose period has fewer than %1 integration steps of %2 ms: the highest allowed frequency is 2π/(%1·%2 ms) ≈ %3 rad/s. Lower the upper end of the range.</translation>
        </message>
        <message>
            <source>Rezonans – Wavorin</source>
            <translation>Resonance – Wavorin</translation>
        </message>
        <message>
            <source>&amp;Oblicz</source>
            <translation>&amp;Compute</translation>
        </message>
        <message>
            <source>&amp;Anuluj</source>
            <translation>Ca&amp;ncel</translation>
        </message>
        <message>
            <source>&amp;w od</source>
            <translation>&amp;w from</translation>
        </message>
        <message>
            <source>&amp;do</source>
            <translation>&amp;to</translation>
        </message>
        <message>
            <source>p&amp;unkty</source>
            <translation>&amp;points</translation>
        </message>
        <message>
            <source>częstość wymuszenia w [rad/s]</source>
            <translation>angular frequency of the drive w [rad/s]</translation>
        </message>
        <message>
            <source>amplituda A [m]</source>
            <translation>amplitude A [m]</translation>
        </message>
        <message>
            <source>opóźnienie fazowe φ [rad]</source>
            <translation>phase lag φ [rad]</translation>
        </message>
        <message>
            <source>krzywa teoretyczna (tłumienie lepkie)</source>
            <translation>textbook curve (viscous damping)</translation>
        </message>
        <message>
            <source>Pomiar w toku: %1 częstości na %2 wątkach…</source>
            <translation>Measuring %1 frequencies (threads: %2)…</translation>
        </message>
        <message>
            <source>Ruch ustalony: %1 z %2 częstości.</source>
            <translation>Steady motion: %1 of %2 frequencies.</translation>
        </message>
        <message>
            <source>Bez ustalenia w limicie %1 s: %2 (krzyżyki).</source>
            <translation>Not settled within %1 s: %2 (crosses).</translation>
        </message>
        <message>
            <source>Bez ruchu ustalonego: %1 (krzyżyki).</source>
            <translation>No steady motion: %1 (crosses).</translation>
        </message>
        <message>
            <source>Błąd arytmetyczny: %1 (%2).</source>
            <translation>Arithmetic error: %1 (%2).</translation>
        </message>
        <message>
            <source>Przerwane: %1.</source>
            <translation>Cancelled: %1.</translation>
        </message>
        <message>
            <source>Bez tłumienia (f = 0, u = 0) ruch ustalony nie istnieje: drgania własne nie wygasają, więc żaden punkt nie jest ustalony.</source>
            <translation>Without damping (f = 0, u = 0) there is no steady motion: the free oscillation never dies out, so no point settles.</translation>
        </message>
        <message>
            <source>Szare punkty zmierzono dla wcześniejszych parametrów; „Oblicz” zmierzy krzywą dla obecnych.</source>
            <translation>The grey points were measured for earlier parameters; “Compute” measures the curve for the current ones.</translation>
        </message>
        <message>
            <source>Oblicz: pomiar amplitudy i fazy ruchu ustalonego dla każdej częstości z zakresu (F1: pomoc).</source>
            <translation>Compute: measures the amplitude and phase of the steady motion for every frequency of the range (F1: help).</translation>
        </message>
        <message>
            <source>Kliknięcie punktu ustawia jego częstość w panelu.</source>
            <translation>Clicking a point sets its angular frequency w in the panel.</translation>
        </message>
        <message>
            <source>wcześniejszy pomiar (ruch ustalony)</source>
            <translation>earlier measurement (steady motion)</translation>
        </message>
        <message>
            <source>pomiar (ruch ustalony)</source>
            <translation>measurement (steady motion)</translation>
        </message>
        <message>
            <source>wcześniejszy pomiar (bez ustalenia)</source>
            <translation>earlier measurement (not settled)</translation>
        </message>
        <message>
            <source>pomiar (bez ustalenia)</source>
            <translation>measurement (not settled)</translation>
        </message>
        <message>
            <source>Szare punkty: pomiar dla wcześniejszych parametrów
%1</source>
            <translation>Grey points: measured for earlier parameters
%1</translation>
        </message>
        <message>
            <source>Kropka: ruch ustalony – to, co zostało z ruchu od startu, spadło poniżej 0,1 % amplitudy; tempo, w jakim to gaśnie, program liczy z kroków samego modelu przy tych parametrach, z zapasem. Krzyżyk: drgania własne modelu gasną, ale zbyt wolno, by zdążyć w limicie czasu, albo nie gasną wcale (bez tłumienia albo gdy kroki całkowania podsycają je bardziej, niż tłumi je siła lepka).</source>
            <translation>Dot: steady motion – what is left of the motion from the start has fallen below 0.1 % of the amplitude; the program works out how fast that dies out from the steps of the model itself at these parameters, with a margin. Cross: the model's free oscillation dies out, but too slowly to get there within the time limit, or does not die out at all (no damping, or the integration steps feed it more than the viscous force damps it).</translation>
        </message>
        <message>
            <source>Przy tych parametrach kroki całkowania podsycają drgania własne modelu bardziej, niż tłumi je siła lepka: drgania własne nie wygasają, więc ruch ustalony nie zostaje osiągnięty i żaden punkt nie jest ustalony.</source>
            <translation>With these parameters the integration steps feed the model's free oscillation more than the viscous force damps it: the free oscillation does not die out, so no steady motion is reached and no point is settled.</translation>
        </message>
        <message>
            <source>rezonans_%1.csv</source>
            <translation>resonance_%1.csv</translation>
        </message>
        <message>
            <source>rezonans_%1.png</source>
            <translation>resonance_%1.png</translation>
        </message>
        <message>
            <source>wykres rezonansu: amplituda i opóźnienie fazowe od częstości</source>
            <translation>resonance plot: amplitude and phase lag against frequency</translation>
        </message>
    </context>
    <context>
        <name>TSaveQuestion</name>
        <message>
            <source>Lekcja „%1” ma niezapisane zmiany. Zapisać je?</source>
            <translation>The lesson “%1” has unsaved changes. Save them?</translation>
        </message>
        <message>
            <source>Zapisz</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Nie zapisuj</source>
            <translation>Don't save</translation>
        </message>
        <message>
            <source>Anuluj</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>TShapesForm</name>
        <message>
            <source>scena</source>
            <translation>scene</translation>
        </message>
        <message>
            <source>Rysunek oscylatora: ściana, podłoga, znacznik położenia równowagi, sprężyna, klocek i strzałki sił</source>
            <translation>Drawing of the oscillator: wall, floor, mark of the rest position, spring, block and force arrows</translation>
        </message>
        <message>
            <source>czas</source>
            <translation>time</translation>
        </message>
        <message>
            <source>Czas symulacji ruchu, w sekundach</source>
            <translation>Simulated time of the motion, in seconds</translation>
        </message>
        <message>
            <source>częstość</source>
            <translation>ang. freq.</translation>
        </message>
        <message>
            <source>Siła wymuszająca:</source>
            <translation>Driving force:</translation>
        </message>
        <message>
            <source>Warunki początkowe:</source>
            <translation>Initial conditions:</translation>
        </message>
        <message>
            <source>wsp. tarcia</source>
            <translation>fric. coeff.</translation>
        </message>
        <message>
            <source>Parametry układu:</source>
            <translation>Parameters:</translation>
        </message>
        <message>
            <source>wsp. sprężyst.</source>
            <translation>spring const.</translation>
        </message>
        <message>
            <source>wsp. siły lepk.</source>
            <translation>damping coeff.</translation>
        </message>
        <message>
            <source>masa</source>
            <translation>mass</translation>
        </message>
        <message>
            <source>amplituda</source>
            <translation>amplitude</translation>
        </message>
        <message>
            <source>położenie</source>
            <translation>position</translation>
        </message>
        <message>
            <source>prędkość</source>
            <translation>velocity</translation>
        </message>
        <message>
            <source>max. x</source>
            <translation>max. x</translation>
        </message>
        <message>
            <source>masa m</source>
            <translation>mass m</translation>
        </message>
        <message>
            <source>Parametry układu: masa klocka m, od 0 do 10</source>
            <translation>Parameters: mass of the block m, from 0 to 10</translation>
        </message>
        <message>
            <source>współczynnik sprężystości k</source>
            <translation>spring constant k</translation>
        </message>
        <message>
            <source>Parametry układu: współczynnik sprężystości k, od 0 do 100</source>
            <translation>Parameters: spring constant k, from 0 to 100</translation>
        </message>
        <message>
            <source>współczynnik siły lepkości f</source>
            <translation>damping coefficient f</translation>
        </message>
        <message>
            <source>Parametry układu: współczynnik siły lepkości f, od 0 do 100</source>
            <translation>Parameters: viscous damping coefficient f, from 0 to 100</translation>
        </message>
        <message>
            <source>współczynnik tarcia u</source>
            <translation>coefficient of kinetic friction u</translation>
        </message>
        <message>
            <source>Parametry układu: współczynnik tarcia u, od 0 do 1</source>
            <translation>Parameters: coefficient of kinetic friction u, from 0 to 1</translation>
        </message>
        <message>
            <source>położenie x</source>
            <translation>position x</translation>
        </message>
        <message>
            <source>Warunki początkowe: położenie początkowe x, od -10 do 10</source>
            <translation>Initial conditions: initial position x, from -10 to 10</translation>
        </message>
        <message>
            <source>prędkość v</source>
            <translation>velocity v</translation>
        </message>
        <message>
            <source>Warunki początkowe: prędkość początkowa v, od -100 do 100</source>
            <translation>Initial conditions: initial velocity v, from -100 to 100</translation>
        </message>
        <message>
            <source>amplituda F</source>
            <translation>amplitude F</translation>
        </message>
        <message>
            <source>Siła wymuszająca: amplituda F, od 0 do 100</source>
            <translation>Driving force: amplitude F, from 0 to 100</translation>
        </message>
        <message>
            <source>częstość w</source>
            <translation>angular frequency w</translation>
        </message>
        <message>
            <source>Siła wymuszająca: częstość w, od 0 do 50</source>
            <translation>Driving force: angular frequency w, from 0 to 50</translation>
        </message>
        <message>
            <source>masa m: strzałki</source>
            <translation>mass m: arrows</translation>
        </message>
        <message>
            <source>Strzałka w górę zwiększa, strzałka w dół zmniejsza o 0,1 wartość pola „masa m”</source>
            <translation>The up arrow increases, the down arrow decreases the value of the field “mass m” by 0.1</translation>
        </message>
        <message>
            <source>współczynnik sprężystości k: strzałki</source>
            <translation>spring constant k: arrows</translation>
        </message>
        <message>
            <source>Strzałka w górę zwiększa, strzałka w dół zmniejsza o 1 wartość pola „współczynnik sprężystości k”</source>
            <translation>The up arrow increases, the down arrow decreases the value of the field “spring constant k” by 1</translation>
        </message>
        <message>
            <source>współczynnik siły lepkości f: strzałki</source>
            <translation>damping coefficient f: arrows</translation>
        </message>
        <message>
            <source>Strzałka w górę zwiększa, strzałka w dół zmniejsza o 0,1 wartość pola „współczynnik siły lepkości f”</source>
            <translation>The up arrow increases, the down arrow decreases the value of the field “damping coefficient f” by 0.1</translation>
        </message>
        <message>
            <source>współczynnik tarcia u: strzałki</source>
            <translation>coefficient of kinetic friction u: arrows</translation>
        </message>
        <message>
            <source>Strzałka w górę zwiększa, strzałka w dół zmniejsza o 0,01 wartość pola „współczynnik tarcia u”</source>
            <translation>The up arrow increases, the down arrow decreases the value of the field “coefficient of kinetic friction u” by 0.01</translation>
        </message>
        <message>
            <source>położenie x: strzałki</source>
            <translation>position x: arrows</translation>
        </message>
        <message>
            <source>Strzałka w górę zwiększa, strzałka w dół zmniejsza o 0,1 wartość pola „położenie x”</source>
            <translation>The up arrow increases, the down arrow decreases the value of the field “position x” by 0.1</translation>
        </message>
        <message>
            <source>prędkość v: strzałki</source>
            <translation>velocity v: arrows</translation>
        </message>
        <message>
            <source>Strzałka w górę zwiększa, strzałka w dół zmniejsza o 0,1 wartość pola „prędkość v”</source>
            <translation>The up arrow increases, the down arrow decreases the value of the field “velocity v” by 0.1</translation>
        </message>
        <message>
            <source>amplituda F: strzałki</source>
            <translation>amplitude F: arrows</translation>
        </message>
        <message>
            <source>Strzałka w górę zwiększa, strzałka w dół zmniejsza o 1 wartość pola „amplituda F”</source>
            <translation>The up arrow increases, the down arrow decreases the value of the field “amplitude F” by 1</translation>
        </message>
        <message>
            <source>częstość w: strzałki</source>
            <translation>angular frequency w: arrows</translation>
        </message>
        <message>
            <source>Strzałka w górę zwiększa, strzałka w dół zmniejsza o 0,05 wartość pola „częstość w”</source>
            <translation>The up arrow increases, the down arrow decreases the value of the field “angular frequency w” by 0.05</translation>
        </message>
        <message>
            <source>częstość własna ω</source>
            <translation>natural angular frequency ω</translation>
        </message>
        <message>
            <source>Częstość kołowa drgań własnych, pierwiastek z k/m; tylko do odczytu</source>
            <translation>Natural angular frequency, the square root of k/m; read-only</translation>
        </message>
        <message>
            <source>Ostatnie maksimum położenia x w czasie ruchu</source>
            <translation>Last peak of the position x during the motion</translation>
        </message>
        <message>
            <source>&amp;Program</source>
            <translation>&amp;Program</translation>
        </message>
        <message>
            <source>Ruch</source>
            <translation>Motion</translation>
        </message>
        <message>
            <source>Widok</source>
            <translation>View</translation>
        </message>
        <message>
            <source>Eksperymenty</source>
            <translation>Experiments</translation>
        </message>
        <message>
            <source>&amp;Pomoc</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Zatrzymaj</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Resetuj</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Wykresy</source>
            <translation>Graphs</translation>
        </message>
        <message>
            <source>Koniec</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Indeks</source>
            <translation>Index</translation>
        </message>
        <message>
            <source>O...</source>
            <translation>About...</translation>
        </message>
        <message>
            <source>Rezonans</source>
            <translation>Resonance</translation>
        </message>
        <message>
            <source>Start motion</source>
            <translation>Start motion</translation>
        </message>
        <message>
            <source>Suspend motion</source>
            <translation>Suspend motion</translation>
        </message>
        <message>
            <source>Reset and stop system</source>
            <translation>Reset and stop system</translation>
        </message>
        <message>
            <source>Język</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Wavorin application
by the Wavorin authors</source>
            <translation>Wavorin application
by the Wavorin authors</translation>
        </message>
        <message>
            <source>Ostatnie lekcje</source>
            <translation>Recent lessons</translation>
        </message>
        <message>
            <source>Otwórz lekcję…</source>
            <translation>Open lesson…</translation>
        </message>
        <message>
            <source>Zapisz lekcję</source>
            <translation>Save lesson</translation>
        </message>
        <message>
            <source>Zapisz lekcję jako…</source>
            <translation>Save lesson as…</translation>
        </message>
        <message>
            <source>Opis lekcji</source>
            <translation>Lesson description</translation>
        </message>
        <message>
            <source>Lekcje Wavorin (*.wavorin)</source>
            <translation>Wavorin lessons (*.wavorin)</translation>
        </message>
        <message>
            <source>Nie ma już pliku lekcji „%1”; usunięto go z listy ostatnich lekcji.</source>
            <translation>The lesson file “%1” is gone; it was removed from the recent lessons.</translation>
        </message>
        <message>
            <source>(brak)</source>
            <translation>(none)</translation>
        </message>
        <message>
            <source>lekcja</source>
            <translation>lesson</translation>
        </message>
        <message>
            <source>Falora – %1[*]</source>
            <translation>Falora – %1[*]</translation>
        </message>
        <message>
            <source>Otwórz lekcję</source>
            <translation>Open lesson</translation>
        </message>
        <message>
            <source>Krok</source>
            <translation>Step</translation>
        </message>
        <message>
            <source>Jeden takt ruchu (75 ms)</source>
            <translation>One tick of the motion (75 ms)</translation>
        </message>
        <message>
            <source>Tempo</source>
            <translation>Tempo</translation>
        </message>
        <message>
            <source>tempo %1</source>
            <translation>tempo %1</translation>
        </message>
    </context>
    <context>
        <name>TTempo</name>
        <message>
            <source>1×</source>
            <translation>1×</translation>
        </message>
        <message>
            <source>1/2×</source>
            <translation>1/2×</translation>
        </message>
        <message>
            <source>1/4×</source>
            <translation>1/4×</translation>
        </message>
        <message>
            <source>1/10×</source>
            <translation>1/10×</translation>
        </message>
    </context>
</TS>
