<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>AnimatedRun</name>
    <message>
        <source>One step</source>
        <translation>One step</translation>
    </message>
</context>
<context>
    <name>BatchHelp</name>
    <message>
        <source>Two elastic spheres in a closed box: the batch run without a window.</source>
        <translation>Two elastic spheres in a closed box: the batch run without a window.</translation>
    </message>
    <message>
        <source>mass of A, as typed into its field</source>
        <translation>mass of A, as typed into its field</translation>
    </message>
    <message>
        <source>mass of B</source>
        <translation>mass of B</translation>
    </message>
    <message>
        <source>speed of A</source>
        <translation>speed of A</translation>
    </message>
    <message>
        <source>speed of B</source>
        <translation>speed of B</translation>
    </message>
    <message>
        <source>direction of A: the three fields, comma-separated</source>
        <translation>direction of A: the three fields, comma-separated</translation>
    </message>
    <message>
        <source>direction of B</source>
        <translation>direction of B</translation>
    </message>
    <message>
        <source>starting centre of A (default: where the program starts it)</source>
        <translation>starting centre of A (default: where the program starts it)</translation>
    </message>
    <message>
        <source>starting centre of B</source>
        <translation>starting centre of B</translation>
    </message>
    <message>
        <source>write the centres after every step to this CSV file</source>
        <translation>write the centres after every step to this CSV file</translation>
    </message>
    <message>
        <source>write the rebounds and collisions to this CSV file; not with --sweep</source>
        <translation>write the rebounds and collisions to this CSV file; not with --sweep</translation>
    </message>
    <message>
        <source>language of the messages and of this help, ja or en (default: the locale&apos;s, from LC_ALL, LC_MESSAGES or LANG; Japanese for ja, English for any other)</source>
        <translation>language of the messages and of this help, ja or en (default: the locale&apos;s, from LC_ALL, LC_MESSAGES or LANG; Japanese for ja, English for any other)</translation>
    </message>
    <message>
        <source>Runs the batch simulation from the given fields and prints its result as one JSON object.
Exit status: 0 done, 2 input rejected (the message on stderr), 64 usage error,
65 scenario file not valid, 66 scenario or sweep file not readable,
73 trajectory or events file not created, 74 output not written.</source>
        <translation>Runs the batch simulation from the given fields and prints its result as one JSON object.
Exit status: 0 done, 2 input rejected (the message on stderr), 64 usage error,
65 scenario file not valid, 66 scenario or sweep file not readable,
73 trajectory or events file not created, 74 output not written.</translation>
    </message>
    <message>
        <source>A sweep prints one result per line in input order, with the line&apos;s &quot;id&quot; (or its number)
first; a line that does not run gives {&quot;id&quot;:...,&quot;error&quot;:{&quot;status&quot;:S,&quot;message&quot;:...}},
S being the exit status of a single run. The sweep exits 0 when every line ran, else 1.</source>
        <translation>A sweep prints one result per line in input order, with the line&apos;s &quot;id&quot; (or its number)
first; a line that does not run gives {&quot;id&quot;:...,&quot;error&quot;:{&quot;status&quot;:S,&quot;message&quot;:...}},
S being the exit status of a single run. The sweep exits 0 when every line ran, else 1.</translation>
    </message>
    <message>
        <source>The events file has one row per wall rebound and per sphere-sphere collision, in the
order of the run, under the header</source>
        <translation>The events file has one row per wall rebound and per sphere-sphere collision, in the
order of the run, under the header</translation>
    </message>
    <message>
        <source>kind is wall or collision; time is in seconds at ten steps a second, at the moment within
the step. A wall row names the sphere (A or B) and the axes reflected (x, y, z, or several
at a corner) and leaves the rest empty; a collision row leaves those two empty and gives
the centres at contact, the unit normal from B to A, both velocities before and after,
and the total momentum and kinetic energy before and after.</source>
        <translation>kind is wall or collision; time is in seconds at ten steps a second, at the moment within
the step. A wall row names the sphere (A or B) and the axes reflected (x, y, z, or several
at a corner) and leaves the rest empty; a collision row leaves those two empty and gives
the centres at contact, the unit normal from B to A, both velocities before and after,
and the total momentum and kinetic energy before and after.</translation>
    </message>
    <message>
        <source>Usage</source>
        <extracomment>CLI11&apos;s heading of the help&apos;s first line, before the program&apos;s name.</extracomment>
        <translation>Usage</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>What the usage line says the options go in: [OPTIONS].</extracomment>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>Needs</source>
        <extracomment>Before the option an option needs: &quot;--jobs N Needs: --sweep&quot;.</extracomment>
        <translation>Needs</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Print this help message and exit</translation>
    </message>
    <message>
        <source>take the run&apos;s values from this JSON file (- for stdin); options above win</source>
        <translation>take the run&apos;s values from this JSON file (- for stdin); options above win</translation>
    </message>
    <message>
        <source>run each line of this JSON Lines file (- for stdin) as a scenario</source>
        <translation>run each line of this JSON Lines file (- for stdin) as a scenario</translation>
    </message>
    <message>
        <source>worker threads of a sweep (default: one per core)</source>
        <translation>worker threads of a sweep (default: one per core)</translation>
    </message>
    <message>
        <source>1 to 4096</source>
        <translation>1 to 4096</translation>
    </message>
    <message>
        <source>run sweep lines I, I+N, I+2N, ... only (counted from 1)</source>
        <translation>run sweep lines I, I+N, I+2N, ... only (counted from 1)</translation>
    </message>
    <message>
        <source>restitution of the spheres&apos; collisions, from 0 (sticking along the normal) to 1 (elastic)</source>
        <translation>restitution of the spheres&apos; collisions, from 0 (sticking along the normal) to 1 (elastic)</translation>
    </message>
    <message>
        <source>restitution of the walls, from 0 to 1</source>
        <translation>restitution of the walls, from 0 to 1</translation>
    </message>
    <message>
        <source>With a restitution below 1 every row ends in one more column, energy_lost:
the kinetic energy the event took.</source>
        <translation>With a restitution below 1 every row ends in one more column, energy_lost:
the kinetic energy the event took.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Two elastic spheres in a closed box.</source>
        <translation>Two elastic spheres in a closed box.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the file argument, as the usage line shows it.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>A scenario file to open at start-up.</source>
        <translation>A scenario file to open at start-up.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>The language of the windows: %1 (default: the desktop&apos;s).</source>
        <translation>The language of the windows: %1 (default: the desktop&apos;s).</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The value of --lang, as the help shows it: --lang &lt;language&gt;.</extracomment>
        <translation>language</translation>
    </message>
    <message>
        <source>--lang takes %1.</source>
        <translation>--lang takes %1.</translation>
    </message>
    <message>
        <source>Only one scenario file can be opened.</source>
        <translation>Only one scenario file can be opened.</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>%1 direction and angle</source>
        <translation>%1 direction and angle</translation>
    </message>
    <message>
        <source>%1 row %2</source>
        <translation>%1 row %2</translation>
    </message>
    <message>
        <source>%1 direction %2</source>
        <translation>%1 direction %2</translation>
    </message>
    <message>
        <source>%1 angle %2</source>
        <extracomment>The angle in degrees between the direction and the axis.</extracomment>
        <translation>%1 angle %2</translation>
    </message>
    <message>
        <source>%1 mass</source>
        <translation>%1 mass</translation>
    </message>
    <message>
        <source>%1 velocity</source>
        <extracomment>The field holds the sphere&apos;s speed, the length of its velocity.</extracomment>
        <translation>%1 velocity</translation>
    </message>
    <message>
        <source>sphere A</source>
        <translation>sphere A</translation>
    </message>
    <message>
        <source>sphere B</source>
        <translation>sphere B</translation>
    </message>
    <message>
        <source>normal vector</source>
        <translation>normal vector</translation>
    </message>
    <message>
        <source>tangent vector</source>
        <translation>tangent vector</translation>
    </message>
    <message>
        <source>cousin vector</source>
        <extracomment>Perpendicular to the normal vector, in the plane of the normal vector and the y axis.</extracomment>
        <translation>cousin vector</translation>
    </message>
</context>
<context>
    <name>DrawWindow</name>
    <message>
        <source>［軸芯：緑(x)、青(y)、赤(z)］、［球軌跡：ｼｱﾝ（衝突前）、青（衝突後）、紫（衝突前）、赤（衝突後）］、［ﾏｳｽ：xy軸回転］、［ﾃﾝｷｰ：+-（拡大縮小）、8246（上下左右移動）、79（z軸回転）］</source>
        <translation>[Axes: green (x), blue (y), red (z)], [Paths: cyan (before), blue (after), magenta (before), red (after)], [Mouse: turn about x and y], [Keypad: + - (zoom), 8 2 4 6 (move up, down, left, right), 7 9 (turn about z)]</translation>
    </message>
    <message>
        <source>collision situation</source>
        <translation>collision situation</translation>
    </message>
    <message>
        <source>velocity, sphere A</source>
        <translation>velocity, sphere A</translation>
    </message>
    <message>
        <source>velocity, sphere B</source>
        <translation>velocity, sphere B</translation>
    </message>
    <message>
        <source>velocity before</source>
        <translation>velocity before</translation>
    </message>
    <message>
        <source>velocity after</source>
        <translation>velocity after</translation>
    </message>
    <message>
        <source>velocity before, A</source>
        <translation>velocity before, A</translation>
    </message>
    <message>
        <source>velocity before, B</source>
        <translation>velocity before, B</translation>
    </message>
    <message>
        <source>velocity after, A</source>
        <translation>velocity after, A</translation>
    </message>
    <message>
        <source>velocity after, B</source>
        <translation>velocity after, B</translation>
    </message>
</context>
<context>
    <name>EnergyLossRows</name>
    <message>
        <source>Kinetic energy lost at
the latest collision:</source>
        <translation>Kinetic energy lost at
the latest collision:</translation>
    </message>
    <message>
        <source>Kinetic energy lost in all:</source>
        <translation>Kinetic energy lost in all:</translation>
    </message>
    <message>
        <source>no collision</source>
        <translation>no collision</translation>
    </message>
    <message>
        <source>%1 (collisions %2, walls %3)</source>
        <extracomment>The energy lost in all, then the parts lost at collisions and at the walls.</extracomment>
        <translation>%1 (collisions %2, walls %3)</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>The file could not be written.

%1</source>
        <translation>The file could not be written.

%1</translation>
    </message>
    <message>
        <source>Written before it:
%1</source>
        <translation>Written before it:
%1</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>the picture could not be made</translation>
    </message>
    <message>
        <source>Export run (trajectory and events)</source>
        <translation>Export run (trajectory and events)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp);;All files (*)</translation>
    </message>
</context>
<context>
    <name>GraphDescription</name>
    <message>
        <source>empty until a run starts</source>
        <translation>empty until a run starts</translation>
    </message>
    <message>
        <source>from 0 to %1 s</source>
        <translation>from 0 to %1 s</translation>
    </message>
    <message>
        <source>Speeds %1, in px per 1/3 s. Now speed A %2, speed B %3. %4 collisions.</source>
        <translation>Speeds %1, in px per 1/3 s. Now speed A %2, speed B %3. %4 collisions.</translation>
    </message>
    <message>
        <source>constant but for rounding</source>
        <translation>constant but for rounding</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>between %1 and %2</translation>
    </message>
    <message>
        <source>Total kinetic energy %1: now %2, %3. Relative drift over the run %4; largest relative change at a collision %5.</source>
        <translation>Total kinetic energy %1: now %2, %3. Relative drift over the run %4; largest relative change at a collision %5.</translation>
    </message>
    <message>
        <source>Total momentum %1: now x %2, y %3, z %4. %5 wall rebounds, %6 collisions; largest change at a collision %7.</source>
        <translation>Total momentum %1: now x %2, y %3, z %4. %5 wall rebounds, %6 collisions; largest change at a collision %7.</translation>
    </message>
</context>
<context>
    <name>GraphPlot</name>
    <message>
        <source>time / s</source>
        <translation>time / s</translation>
    </message>
    <message>
        <source>collisions</source>
        <translation>collisions</translation>
    </message>
    <message>
        <source>wall rebounds</source>
        <translation>wall rebounds</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>ヘルプファイル %1 が見つかりません。</source>
        <translation>The help file %1 was not found.</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした: %1</source>
        <translation>No program could open the help file: %1</translation>
    </message>
    <message>
        <source>文書 %1 が見つかりません。</source>
        <translation>The document %1 was not found.</translation>
    </message>
    <message>
        <source>オンライン文書を開けませんでした: %1</source>
        <translation>No browser could open the online document: %1</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <source>Aの質量が不正です。</source>
        <translation>The mass of A is invalid.</translation>
    </message>
    <message>
        <source>Bの質量が不正です。</source>
        <translation>The mass of B is invalid.</translation>
    </message>
    <message>
        <source>Aの速度が不正です。</source>
        <translation>The velocity of A is invalid.</translation>
    </message>
    <message>
        <source>Bの速度が不正です。</source>
        <translation>The velocity of B is invalid.</translation>
    </message>
    <message>
        <source>Aの方向が不正です。</source>
        <translation>The direction of A is invalid.</translation>
    </message>
    <message>
        <source>Bの方向が不正です。</source>
        <translation>The direction of B is invalid.</translation>
    </message>
</context>
<context>
    <name>Laboratory</name>
    <message>
        <source>Laboratory…</source>
        <translation>Laboratory…</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>the file ends after line %1, before %2 is complete</source>
        <translation>the file ends after line %1, before %2 is complete</translation>
    </message>
    <message>
        <source>%1 in %2 is not a number</source>
        <translation>%1 in %2 is not a number</translation>
    </message>
    <message>
        <source>an empty field</source>
        <translation>an empty field</translation>
    </message>
    <message>
        <source>the point header</source>
        <translation>the point header</translation>
    </message>
    <message>
        <source>the point count %1 is larger than %2</source>
        <translation>the point count %1 is larger than %2</translation>
    </message>
    <message>
        <source>point %1 of %2</source>
        <translation>point %1 of %2</translation>
    </message>
    <message>
        <source>the face header</source>
        <translation>the face header</translation>
    </message>
    <message>
        <source>the face count %1 is larger than %2</source>
        <translation>the face count %1 is larger than %2</translation>
    </message>
    <message>
        <source>face %1 of %2</source>
        <translation>face %1 of %2</translation>
    </message>
    <message>
        <source>face %1 gives %2 as its number of vertices; a face has 3 or 4</source>
        <translation>face %1 gives %2 as its number of vertices; a face has 3 or 4</translation>
    </message>
    <message>
        <source>face %1 names point %2, but the points are numbered 0 to %3</source>
        <translation>face %1 names point %2, but the points are numbered 0 to %3</translation>
    </message>
    <message>
        <source>face %1 names point %2, but the model has no points</source>
        <translation>face %1 names point %2, but the model has no points</translation>
    </message>
    <message>
        <source>The model file &quot;%1&quot; cannot be opened.</source>
        <translation>The model file &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>The model file &quot;%1&quot; ends too early.</source>
        <translation>The model file &quot;%1&quot; ends too early.</translation>
    </message>
    <message>
        <source>The model file &quot;%1&quot; cannot be loaded: line %2, field %3 is wrong.</source>
        <translation>The model file &quot;%1&quot; cannot be loaded: line %2, field %3 is wrong.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>ReplayLauncher</name>
    <message>
        <source>A click on a plot replays the run there while the run is paused, shows a collision, or has finished a simulation.</source>
        <translation>A click on a plot replays the run there while the run is paused, shows a collision, or has finished a simulation.</translation>
    </message>
    <message>
        <source>Replay…</source>
        <translation>Replay…</translation>
    </message>
</context>
<context>
    <name>ReplayValues</name>
    <message>
        <source>step</source>
        <translation>step</translation>
    </message>
    <message>
        <source>event in this step</source>
        <translation>event in this step</translation>
    </message>
    <message>
        <source>event</source>
        <translation>event</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>RestitutionNote</name>
    <message>
        <source>inelastic: e = %1, walls e = %2</source>
        <extracomment>The restitution of sphere against sphere, then of a sphere against a wall.</extracomment>
        <translation>inelastic: e = %1, walls e = %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>A window&apos;s caption, then how inelastic its run is.</extracomment>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>RunTools</name>
    <message>
        <source>Graphs…</source>
        <translation>Graphs…</translation>
    </message>
    <message>
        <source>Export run…</source>
        <translation>Export run…</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Save plots</source>
        <translation>Save plots</translation>
    </message>
    <message>
        <source>Export graph data</source>
        <translation>Export graph data</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Save picture</translation>
    </message>
</context>
<context>
    <name>Scenario</name>
    <message>
        <source>line %1, column %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>found null</source>
        <translation>found null</translation>
    </message>
    <message>
        <source>found an object</source>
        <translation>found an object</translation>
    </message>
    <message>
        <source>found an array</source>
        <translation>found an array</translation>
    </message>
    <message>
        <source>found a string</source>
        <translation>found a string</translation>
    </message>
    <message>
        <source>found a boolean</source>
        <translation>found a boolean</translation>
    </message>
    <message>
        <source>found a number</source>
        <translation>found a number</translation>
    </message>
    <message>
        <source>found %1</source>
        <translation>found %1</translation>
    </message>
    <message>
        <source>found %1 elements</source>
        <translation>found %1 elements</translation>
    </message>
    <message>
        <source>%1: expected a text or a number, %2</source>
        <translation>%1: expected a text or a number, %2</translation>
    </message>
    <message>
        <source>%1: expected an array of three texts (x, y, z), %2</source>
        <translation>%1: expected an array of three texts (x, y, z), %2</translation>
    </message>
    <message>
        <source>%1: expected an array of three numbers (x, y, z), %2</source>
        <translation>%1: expected an array of three numbers (x, y, z), %2</translation>
    </message>
    <message>
        <source>%1[%2]: expected a number, %3</source>
        <translation>%1[%2]: expected a number, %3</translation>
    </message>
    <message>
        <source>%1: expected a whole number from 1 up, %2</source>
        <translation>%1: expected a whole number from 1 up, %2</translation>
    </message>
    <message>
        <source>%1 %2 is newer than this program reads (%3)</source>
        <translation>%1 %2 is newer than this program reads (%3)</translation>
    </message>
    <message>
        <source>expected a JSON object, %1</source>
        <translation>expected a JSON object, %1</translation>
    </message>
    <message>
        <source>%1: expected true or false, %2</source>
        <translation>%1: expected true or false, %2</translation>
    </message>
    <message>
        <source>%1: expected a text, %2</source>
        <translation>%1: expected a text, %2</translation>
    </message>
    <message>
        <source>not JSON: a NUL byte at %1</source>
        <translation>not JSON: a NUL byte at %1</translation>
    </message>
    <message>
        <source>not JSON: nested more than %1 levels deep</source>
        <translation>not JSON: nested more than %1 levels deep</translation>
    </message>
    <message>
        <source>not JSON: %1</source>
        <translation>not JSON: %1</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: cannot read: %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes, not a scenario</source>
        <translation>%1: larger than %2 bytes, not a scenario</translation>
    </message>
    <message>
        <source>%1: cannot open: %2</source>
        <translation>%1: cannot open: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: not a regular file</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1: expected a number from 0 to 1, %2</source>
        <translation>%1: expected a number from 0 to 1, %2</translation>
    </message>
</context>
<context>
    <name>ScenarioFiles</name>
    <message>
        <source>Spherion scenario (*.spherion.json *.json);;All files (*)</source>
        <translation>Spherion scenario (*.spherion.json *.json);;All files (*)</translation>
    </message>
    <message>
        <source>The scenario could not be opened.

%1</source>
        <translation>The scenario could not be opened.

%1</translation>
    </message>
    <message>
        <source>The scenario could not be saved.

%1</source>
        <translation>The scenario could not be saved.

%1</translation>
    </message>
    <message>
        <source>The spheres overlap: their centres are %1 apart, less than %2.</source>
        <translation>The spheres overlap: their centres are %1 apart, less than %2.</translation>
    </message>
    <message>
        <source>Sphere A at (%1, %2, %3) is not wholly inside the box: each coordinate of its centre must lie from %4 to %5.</source>
        <translation>Sphere A at (%1, %2, %3) is not wholly inside the box: each coordinate of its centre must lie from %4 to %5.</translation>
    </message>
    <message>
        <source>Sphere B at (%1, %2, %3) is not wholly inside the box: each coordinate of its centre must lie from %4 to %5.</source>
        <translation>Sphere B at (%1, %2, %3) is not wholly inside the box: each coordinate of its centre must lie from %4 to %5.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>Open scenario</source>
        <translation>Open scenario</translation>
    </message>
    <message>
        <source>Save scenario</source>
        <translation>Save scenario</translation>
    </message>
</context>
<context>
    <name>SceneWords</name>
    <message>
        <source>velocity of %1 %2 before, %3 after</source>
        <translation>velocity of %1 %2 before, %3 after</translation>
    </message>
    <message>
        <source>A and B at their collision, B touching A at x %1, y %2, z %3 from A&apos;s centre, with each sphere&apos;s path before and after and the axes</source>
        <translation>A and B at their collision, B touching A at x %1, y %2, z %3 from A&apos;s centre, with each sphere&apos;s path before and after and the axes</translation>
    </message>
    <message>
        <source>zoom %1, moved %2 right and %3 up</source>
        <translation>zoom %1, moved %2 right and %3 up</translation>
    </message>
    <message>
        <source>turning mode: the mouse or the arrow keys turn the view; Space goes back to the normal mode</source>
        <translation>turning mode: the mouse or the arrow keys turn the view; Space goes back to the normal mode</translation>
    </message>
    <message>
        <source>normal mode: 8 2 4 6 or the arrow keys move the view, + and - zoom, 7 and 9 or Home and Page Up turn it; Space switches to turning with the mouse or the arrow keys</source>
        <translation>normal mode: 8 2 4 6 or the arrow keys move the view, + and - zoom, 7 and 9 or Home and Page Up turn it; Space switches to turning with the mouse or the arrow keys</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>StartPlaces</name>
    <message>
        <source>the spheres overlap: their centres are %1 apart, less than %2</source>
        <translation>the spheres overlap: their centres are %1 apart, less than %2</translation>
    </message>
    <message>
        <source>sphere %1 at (%2, %3, %4) is not wholly inside the box: each coordinate of its centre must lie from %5 to %6</source>
        <translation>sphere %1 at (%2, %3, %4) is not wholly inside the box: each coordinate of its centre must lie from %5 to %6</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>%1, sphere %2</source>
        <translation>%1, sphere %2</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, row %2</translation>
    </message>
    <message>
        <source>%1, sphere %2, %3</source>
        <translation>%1, sphere %2, %3</translation>
    </message>
    <message>
        <source>collision count</source>
        <translation>collision count</translation>
    </message>
    <message>
        <source>collision coordinates</source>
        <extracomment>Where the two spheres touched at their last collision.</extracomment>
        <translation>collision coordinates</translation>
    </message>
    <message>
        <source>coordinates</source>
        <extracomment>Where the spheres&apos; centres are now.</extracomment>
        <translation>coordinates</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>longer than %1 bytes, not a scenario</source>
        <translation>longer than %1 bytes, not a scenario</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>cannot write the results</source>
        <translation>cannot write the results</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>現時点ではｼｽﾃﾑ情報を使用できません</source>
        <translation>System information is not available at this time</translation>
    </message>
</context>
<context>
    <name>TraceLegend</name>
    <message>
        <source>momentum of A</source>
        <translation>momentum of A</translation>
    </message>
    <message>
        <source>velocity of A</source>
        <translation>velocity of A</translation>
    </message>
    <message>
        <source>momentum of B</source>
        <translation>momentum of B</translation>
    </message>
    <message>
        <source>velocity of B</source>
        <translation>velocity of B</translation>
    </message>
    <message>
        <source>centre of mass</source>
        <translation>centre of mass</translation>
    </message>
    <message>
        <source>total momentum</source>
        <translation>total momentum</translation>
    </message>
    <message>
        <source>velocity of the centre of mass</source>
        <translation>velocity of the centre of mass</translation>
    </message>
    <message>
        <source>seen from the centre of mass</source>
        <translation>seen from the centre of mass</translation>
    </message>
</context>
<context>
    <name>TraceSurface</name>
    <message>
        <source>sphere trace</source>
        <translation>sphere trace</translation>
    </message>
    <message>
        <source>the box, empty until a run starts</source>
        <translation>the box, empty until a run starts</translation>
    </message>
</context>
<context>
    <name>TraceWords</name>
    <message>
        <source>sphere %1 at x %2, y %3, z %4</source>
        <translation>sphere %1 at x %2, y %3, z %4</translation>
    </message>
    <message>
        <source>sphere %1 rebounded from an x wall</source>
        <translation>sphere %1 rebounded from an x wall</translation>
    </message>
    <message>
        <source>sphere %1 rebounded from a y wall</source>
        <translation>sphere %1 rebounded from a y wall</translation>
    </message>
    <message>
        <source>sphere %1 rebounded from a z wall</source>
        <translation>sphere %1 rebounded from a z wall</translation>
    </message>
    <message>
        <source>A and B collided</source>
        <translation>A and B collided</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no rebound or collision yet</source>
        <translation>no rebound or collision yet</translation>
    </message>
    <message>
        <source>last: %1</source>
        <translation>last: %1</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1; %2; %3</translation>
    </message>
</context>
<context>
    <name>spherion::AboutWindow</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>三次元空間のSpherion</source>
        <translation>Spherion in three-dimensional space</translation>
    </message>
    <message>
        <source>このプログラムは無保証で提供されます。使用の結果について、作者は一切の責任を負いません。</source>
        <translation>This program is provided without any warranty. The author accepts no responsibility for the results of its use.</translation>
    </message>
    <message>
        <source>ｼｽﾃﾑ情報(&amp;S)...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>%1のﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <extracomment>The spoken name of the program&apos;s icon in the version window.</extracomment>
        <translation>%1 icon</translation>
    </message>
</context>
<context>
    <name>spherion::ConfigWindow</name>
    <message>
        <source>Open scenario…</source>
        <translation>Open scenario…</translation>
    </message>
    <message>
        <source>Save scenario…</source>
        <translation>Save scenario…</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s caption, then the name of the scenario file open in it.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Keyboard and mouse…</source>
        <translation>Keyboard and mouse…</translation>
    </message>
    <message>
        <source>Learner&apos;s guide</source>
        <translation>Learner&apos;s guide</translation>
    </message>
</context>
<context>
    <name>spherion::GraphsWindow</name>
    <message>
        <source>Spherion Graphs</source>
        <translation>Spherion Graphs</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>Speeds</translation>
    </message>
    <message>
        <source>speed /&lt;br&gt;(px per 1/3 s)</source>
        <translation>speed /&lt;br&gt;(px per 1/3 s)</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Total kinetic energy</source>
        <translation>Total kinetic energy</translation>
    </message>
    <message>
        <source>energy /&lt;br&gt;(mass × speed²)</source>
        <translation>energy /&lt;br&gt;(mass × speed²)</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>Total momentum</source>
        <translation>Total momentum</translation>
    </message>
    <message>
        <source>momentum /&lt;br&gt;(mass × speed)</source>
        <translation>momentum /&lt;br&gt;(mass × speed)</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Largest relative change of
kinetic energy at a collision:</source>
        <translation>Largest relative change of
kinetic energy at a collision:</translation>
    </message>
    <message>
        <source>Relative drift of kinetic
energy over the run:</source>
        <translation>Relative drift of kinetic
energy over the run:</translation>
    </message>
    <message>
        <source>Largest change of
momentum at a collision:</source>
        <translation>Largest change of
momentum at a collision:</translation>
    </message>
    <message>
        <source>A change smaller than a billionth of a plot&apos;s values is rounding: the plot draws it flat, these fields show its size.</source>
        <translation>A change smaller than a billionth of a plot&apos;s values is rounding: the plot draws it flat, these fields show its size.</translation>
    </message>
    <message>
        <source>Save plots…</source>
        <translation>Save plots…</translation>
    </message>
    <message>
        <source>Export data…</source>
        <translation>Export data…</translation>
    </message>
    <message>
        <source>no collision</source>
        <translation>no collision</translation>
    </message>
</context>
<context>
    <name>spherion::KeysWindow</name>
    <message>
        <source>Configuration window</source>
        <translation>Configuration window</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>to the next or the previous field or button</source>
        <translation>to the next or the previous field or button</translation>
    </message>
    <message>
        <source>Enter in a field</source>
        <translation>Enter in a field</translation>
    </message>
    <message>
        <source>start an animated run</source>
        <translation>start an animated run</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>press the button or tick the box that has the focus</source>
        <translation>press the button or tick the box that has the focus</translation>
    </message>
    <message>
        <source>H on &quot;help&quot;</source>
        <translation>H on &quot;help&quot;</translation>
    </message>
    <message>
        <source>open the learner&apos;s guide</source>
        <translation>open the learner&apos;s guide</translation>
    </message>
    <message>
        <source>open a scenario</source>
        <translation>open a scenario</translation>
    </message>
    <message>
        <source>save the fields as a scenario</source>
        <translation>save the fields as a scenario</translation>
    </message>
    <message>
        <source>show the graphs of the run</source>
        <translation>show the graphs of the run</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>this list</translation>
    </message>
    <message>
        <source>Right mouse button</source>
        <translation>Right mouse button</translation>
    </message>
    <message>
        <source>the menu of the window or of the picture</source>
        <translation>the menu of the window or of the picture</translation>
    </message>
    <message>
        <source>Trace window</source>
        <translation>Trace window</translation>
    </message>
    <message>
        <source>Space on &quot;stop&quot;</source>
        <translation>Space on &quot;stop&quot;</translation>
    </message>
    <message>
        <source>pause the run or go on with it</source>
        <translation>pause the run or go on with it</translation>
    </message>
    <message>
        <source>save the picture</source>
        <translation>save the picture</translation>
    </message>
    <message>
        <source>Collision view</source>
        <translation>Collision view</translation>
    </message>
    <message>
        <source>8 2 4 6, arrow keys</source>
        <translation>8 2 4 6, arrow keys</translation>
    </message>
    <message>
        <source>move the view up, down, left, right</source>
        <translation>move the view up, down, left, right</translation>
    </message>
    <message>
        <source>+ -</source>
        <translation>+ -</translation>
    </message>
    <message>
        <source>zoom in and out</source>
        <translation>zoom in and out</translation>
    </message>
    <message>
        <source>7 9, Home, Page Up</source>
        <translation>7 9, Home, Page Up</translation>
    </message>
    <message>
        <source>turn the view about z</source>
        <translation>turn the view about z</translation>
    </message>
    <message>
        <source>switch between moving and turning with the mouse or the arrow keys</source>
        <translation>switch between moving and turning with the mouse or the arrow keys</translation>
    </message>
    <message>
        <source>Mouse drag</source>
        <translation>Mouse drag</translation>
    </message>
    <message>
        <source>turn the view about x and y</source>
        <translation>turn the view about x and y</translation>
    </message>
    <message>
        <source>Graphs window</source>
        <translation>Graphs window</translation>
    </message>
    <message>
        <source>save the plots as a picture</source>
        <translation>save the plots as a picture</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Keyboard and mouse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>replay the run while it holds still</source>
        <translation>replay the run while it holds still</translation>
    </message>
    <message>
        <source>Replay window</source>
        <translation>Replay window</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Left, Right</translation>
    </message>
    <message>
        <source>one step back or forward</source>
        <translation>one step back or forward</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Page Up, Page Down</translation>
    </message>
    <message>
        <source>to the previous or the next rebound or collision</source>
        <translation>to the previous or the next rebound or collision</translation>
    </message>
    <message>
        <source>the laboratory: restitution and the pace of the run</source>
        <translation>the laboratory: restitution and the pace of the run</translation>
    </message>
    <message>
        <source>one step while the run is paused</source>
        <translation>one step while the run is paused</translation>
    </message>
</context>
<context>
    <name>spherion::LabWindow</name>
    <message>
        <source>Spherion Laboratory</source>
        <translation>Spherion Laboratory</translation>
    </message>
    <message>
        <source>Restitution</source>
        <translation>Restitution</translation>
    </message>
    <message>
        <source>Sphere against sphere:</source>
        <translation>Sphere against sphere:</translation>
    </message>
    <message>
        <source>Sphere against a wall:</source>
        <translation>Sphere against a wall:</translation>
    </message>
    <message>
        <source>1 is elastic: the speed along the line of impact comes back whole. 0 keeps none of it. Set before a run starts.</source>
        <translation>1 is elastic: the speed along the line of impact comes back whole. 0 keeps none of it. Set before a run starts.</translation>
    </message>
    <message>
        <source>Pace of the animated run</source>
        <translation>Pace of the animated run</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Steps shown at:</source>
        <translation>Steps shown at:</translation>
    </message>
    <message>
        <source>While the run is paused, the full stop (.) in the trace window takes one step. The pace never changes the results.</source>
        <translation>While the run is paused, the full stop (.) in the trace window takes one step. The pace never changes the results.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>spherion::ReplayWindow</name>
    <message>
        <source>Spherion Replay</source>
        <translation>Spherion Replay</translation>
    </message>
    <message>
        <source>replayed sphere trace</source>
        <translation>replayed sphere trace</translation>
    </message>
    <message>
        <source>step of the run</source>
        <translation>step of the run</translation>
    </message>
    <message>
        <source>step back</source>
        <translation>step back</translation>
    </message>
    <message>
        <source>One step back (Left)</source>
        <translation>One step back (Left)</translation>
    </message>
    <message>
        <source>step forward</source>
        <translation>step forward</translation>
    </message>
    <message>
        <source>One step forward (Right)</source>
        <translation>One step forward (Right)</translation>
    </message>
    <message>
        <source>previous event</source>
        <translation>previous event</translation>
    </message>
    <message>
        <source>The last step before this one with a rebound or a collision (PgUp)</source>
        <translation>The last step before this one with a rebound or a collision (PgUp)</translation>
    </message>
    <message>
        <source>next event</source>
        <translation>next event</translation>
    </message>
    <message>
        <source>The next step with a rebound or a collision (PgDown)</source>
        <translation>The next step with a rebound or a collision (PgDown)</translation>
    </message>
    <message>
        <source>play</source>
        <translation>play</translation>
    </message>
    <message>
        <source>speed of play, times the run&apos;s own</source>
        <translation>speed of play, times the run&apos;s own</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Collision situation…</source>
        <translation>Collision situation…</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>The run has no step at %1 s: it was recorded from 0 to %2 s.</source>
        <translation>The run has no step at %1 s: it was recorded from 0 to %2 s.</translation>
    </message>
    <message>
        <source>No rebound or collision before this step.</source>
        <translation>No rebound or collision before this step.</translation>
    </message>
    <message>
        <source>No rebound or collision after this step.</source>
        <translation>No rebound or collision after this step.</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>No collision in this step.</source>
        <translation>No collision in this step.</translation>
    </message>
</context>
<context>
    <name>spherion::TraceViewMenu</name>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Velocity arrows</source>
        <translation>Velocity arrows</translation>
    </message>
    <message>
        <source>Momentum arrows</source>
        <translation>Momentum arrows</translation>
    </message>
    <message>
        <source>Centre of mass</source>
        <translation>Centre of mass</translation>
    </message>
    <message>
        <source>Centre-of-mass frame</source>
        <translation>Centre-of-mass frame</translation>
    </message>
</context>
</TS>
