<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AnimatedRun</name>
    <message>
        <source>One step</source>
        <translation>1 ステップ進める</translation>
    </message>
</context>
<context>
    <name>BatchHelp</name>
    <message>
        <source>Two elastic spheres in a closed box: the batch run without a window.</source>
        <translation>閉じた箱の中で弾性衝突する 2 つの球: ウィンドウを開かずに行う一括実行。</translation>
    </message>
    <message>
        <source>mass of A, as typed into its field</source>
        <translation>A の質量 (欄に入力するとおりに)</translation>
    </message>
    <message>
        <source>mass of B</source>
        <translation>B の質量</translation>
    </message>
    <message>
        <source>speed of A</source>
        <translation>A の速さ</translation>
    </message>
    <message>
        <source>speed of B</source>
        <translation>B の速さ</translation>
    </message>
    <message>
        <source>direction of A: the three fields, comma-separated</source>
        <translation>A の向き: 3 つの欄をコンマで区切って</translation>
    </message>
    <message>
        <source>direction of B</source>
        <translation>B の向き</translation>
    </message>
    <message>
        <source>starting centre of A (default: where the program starts it)</source>
        <translation>A の中心の初めの位置 (既定: プログラムが置く位置)</translation>
    </message>
    <message>
        <source>starting centre of B</source>
        <translation>B の中心の初めの位置</translation>
    </message>
    <message>
        <source>write the centres after every step to this CSV file</source>
        <translation>ステップごとの中心の位置をこの CSV ファイルに書き出す</translation>
    </message>
    <message>
        <source>write the rebounds and collisions to this CSV file; not with --sweep</source>
        <translation>壁での反射と球どうしの衝突をこの CSV ファイルに書き出す (--sweep とは使えません)</translation>
    </message>
    <message>
        <source>language of the messages and of this help, ja or en (default: the locale&apos;s, from LC_ALL, LC_MESSAGES or LANG; Japanese for ja, English for any other)</source>
        <translation>メッセージとこのヘルプの言語、ja か en (既定: LC_ALL、LC_MESSAGES、LANG から読むロケールの言語。ja なら日本語、それ以外は英語)</translation>
    </message>
    <message>
        <source>Runs the batch simulation from the given fields and prints its result as one JSON object.
Exit status: 0 done, 2 input rejected (the message on stderr), 64 usage error,
65 scenario file not valid, 66 scenario or sweep file not readable,
73 trajectory or events file not created, 74 output not written.</source>
        <translation>与えた欄の値で一括シミュレーションを行い、結果を 1 つの JSON オブジェクトとして出力します。
終了ステータス: 0 完了、2 入力が不正 (メッセージは標準エラー出力)、64 使い方の誤り、
65 シナリオファイルが正しくない、66 シナリオかスイープのファイルを読めない、
73 軌跡か衝突・反射の記録のファイルを作れない、74 出力を書き込めない。</translation>
    </message>
    <message>
        <source>A sweep prints one result per line in input order, with the line&apos;s &quot;id&quot; (or its number)
first; a line that does not run gives {&quot;id&quot;:...,&quot;error&quot;:{&quot;status&quot;:S,&quot;message&quot;:...}},
S being the exit status of a single run. The sweep exits 0 when every line ran, else 1.</source>
        <translation>スイープは入力の順に 1 行につき 1 つの結果を出力し、その行の &quot;id&quot; (なければ行の番号) を
先頭に置きます。実行できない行は {&quot;id&quot;:...,&quot;error&quot;:{&quot;status&quot;:S,&quot;message&quot;:...}} となり、
S は 1 回だけ実行したときの終了ステータスです。スイープはすべての行を実行できたとき 0、
そうでなければ 1 で終了します。</translation>
    </message>
    <message>
        <source>The events file has one row per wall rebound and per sphere-sphere collision, in the
order of the run, under the header</source>
        <translation>衝突・反射の記録のファイルには、壁での反射 1 回ごと、球どうしの衝突 1 回ごとに 1 行が
起きた順に並びます。見出しは次のとおりです:</translation>
    </message>
    <message>
        <source>kind is wall or collision; time is in seconds at ten steps a second, at the moment within
the step. A wall row names the sphere (A or B) and the axes reflected (x, y, z, or several
at a corner) and leaves the rest empty; a collision row leaves those two empty and gives
the centres at contact, the unit normal from B to A, both velocities before and after,
and the total momentum and kinetic energy before and after.</source>
        <translation>kind は wall (壁での反射) か collision (球どうしの衝突)。time はステップの中でそれが
起きた時刻で、単位は秒 (1 秒に 10 ステップ)。wall の行は球 (A か B) と向きを変えた軸
(x、y、z。角では 2 つ以上) を示し、残りは空です。collision の行はその 2 つを空にして、
接したときの 2 つの中心、B から A への単位法線ベクトル、衝突前と衝突後の両方の速度、
衝突前と衝突後の運動量の和と運動エネルギーの和を示します。</translation>
    </message>
    <message>
        <source>Usage</source>
        <extracomment>CLI11&apos;s heading of the help&apos;s first line, before the program&apos;s name.</extracomment>
        <translation>使い方</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>What the usage line says the options go in: [OPTIONS].</extracomment>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Needs</source>
        <extracomment>Before the option an option needs: &quot;--jobs N Needs: --sweep&quot;.</extracomment>
        <translation>必要</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>take the run&apos;s values from this JSON file (- for stdin); options above win</source>
        <translation>実行の値をこの JSON ファイルから読む (- なら標準入力)。上のオプションが優先</translation>
    </message>
    <message>
        <source>run each line of this JSON Lines file (- for stdin) as a scenario</source>
        <translation>この JSON Lines ファイルの各行をシナリオとして実行する (- なら標準入力)</translation>
    </message>
    <message>
        <source>worker threads of a sweep (default: one per core)</source>
        <translation>スイープで働くスレッドの数 (既定: コア 1 つに 1 つ)</translation>
    </message>
    <message>
        <source>1 to 4096</source>
        <translation>1 から 4096</translation>
    </message>
    <message>
        <source>run sweep lines I, I+N, I+2N, ... only (counted from 1)</source>
        <translation>スイープの I、I+N、I+2N、… 行目だけを実行する (1 から数える)</translation>
    </message>
    <message>
        <source>restitution of the spheres&apos; collisions, from 0 (sticking along the normal) to 1 (elastic)</source>
        <translation>球どうしの衝突の反発係数、0 (法線方向にくっつく) から 1 (弾性) まで</translation>
    </message>
    <message>
        <source>restitution of the walls, from 0 to 1</source>
        <translation>壁の反発係数、0 から 1 まで</translation>
    </message>
    <message>
        <source>With a restitution below 1 every row ends in one more column, energy_lost:
the kinetic energy the event took.</source>
        <translation>反発係数が 1 より小さいときは、どの行も最後にもう 1 列 energy_lost を持ちます:
その出来事で失われた運動エネルギーです。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> or </source>
        <translation> または </translation>
    </message>
    <message>
        <source>Two elastic spheres in a closed box.</source>
        <translation>閉じた箱の中で弾性衝突する 2 つの球。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the file argument, as the usage line shows it.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>A scenario file to open at start-up.</source>
        <translation>起動時に開くシナリオファイル。</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ファイル]</translation>
    </message>
    <message>
        <source>The language of the windows: %1 (default: the desktop&apos;s).</source>
        <translation>ウィンドウの言語: %1 (指定しなければデスクトップの言語)。</translation>
    </message>
    <message>
        <source>language</source>
        <extracomment>The value of --lang, as the help shows it: --lang &lt;language&gt;.</extracomment>
        <translation>言語</translation>
    </message>
    <message>
        <source>--lang takes %1.</source>
        <translation>--lang には %1 を指定します。</translation>
    </message>
    <message>
        <source>Only one scenario file can be opened.</source>
        <translation>開けるシナリオファイルは 1 つだけです。</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>%1 direction and angle</source>
        <translation>%1 の向きと角度</translation>
    </message>
    <message>
        <source>%1 row %2</source>
        <translation>%1、%2 の行</translation>
    </message>
    <message>
        <source>%1 direction %2</source>
        <translation>%1 の向きの %2 成分</translation>
    </message>
    <message>
        <source>%1 angle %2</source>
        <extracomment>The angle in degrees between the direction and the axis.</extracomment>
        <translation>%1 と %2 軸のなす角</translation>
    </message>
    <message>
        <source>%1 mass</source>
        <translation>%1 の質量</translation>
    </message>
    <message>
        <source>%1 velocity</source>
        <extracomment>The field holds the sphere&apos;s speed, the length of its velocity.</extracomment>
        <translation>%1 の速さ</translation>
    </message>
    <message>
        <source>sphere A</source>
        <translation>球 A</translation>
    </message>
    <message>
        <source>sphere B</source>
        <translation>球 B</translation>
    </message>
    <message>
        <source>normal vector</source>
        <translation>法線ベクトル</translation>
    </message>
    <message>
        <source>tangent vector</source>
        <translation>接線ベクトル</translation>
    </message>
    <message>
        <source>cousin vector</source>
        <extracomment>Perpendicular to the normal vector, in the plane of the normal vector and the y axis.</extracomment>
        <translation>いとこベクトル</translation>
    </message>
</context>
<context>
    <name>DrawWindow</name>
    <message>
        <source>［軸芯：緑(x)、青(y)、赤(z)］、［球軌跡：ｼｱﾝ（衝突前）、青（衝突後）、紫（衝突前）、赤（衝突後）］、［ﾏｳｽ：xy軸回転］、［ﾃﾝｷｰ：+-（拡大縮小）、8246（上下左右移動）、79（z軸回転）］</source>
        <translation>［軸芯：緑(x)、青(y)、赤(z)］、［球軌跡：ｼｱﾝ（衝突前）、青（衝突後）、紫（衝突前）、赤（衝突後）］、［ﾏｳｽ：xy軸回転］、［ﾃﾝｷｰ：+-（拡大縮小）、8246（上下左右移動）、79（z軸回転）］</translation>
    </message>
    <message>
        <source>collision situation</source>
        <translation>衝突の様子</translation>
    </message>
    <message>
        <source>velocity, sphere A</source>
        <translation>球 A の速さ</translation>
    </message>
    <message>
        <source>velocity, sphere B</source>
        <translation>球 B の速さ</translation>
    </message>
    <message>
        <source>velocity before</source>
        <translation>衝突前の速さ</translation>
    </message>
    <message>
        <source>velocity after</source>
        <translation>衝突後の速さ</translation>
    </message>
    <message>
        <source>velocity before, A</source>
        <translation>衝突前の球 A の速さ</translation>
    </message>
    <message>
        <source>velocity before, B</source>
        <translation>衝突前の球 B の速さ</translation>
    </message>
    <message>
        <source>velocity after, A</source>
        <translation>衝突後の球 A の速さ</translation>
    </message>
    <message>
        <source>velocity after, B</source>
        <translation>衝突後の球 B の速さ</translation>
    </message>
</context>
<context>
    <name>EnergyLossRows</name>
    <message>
        <source>Kinetic energy lost at
the latest collision:</source>
        <translation>直前の衝突で
失われた運動エネルギー:</translation>
    </message>
    <message>
        <source>Kinetic energy lost in all:</source>
        <translation>失われた運動エネルギーの合計:</translation>
    </message>
    <message>
        <source>no collision</source>
        <translation>衝突なし</translation>
    </message>
    <message>
        <source>%1 (collisions %2, walls %3)</source>
        <extracomment>The energy lost in all, then the parts lost at collisions and at the walls.</extracomment>
        <translation>%1 (衝突 %2、壁 %3)</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV ファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>The file could not be written.

%1</source>
        <translation>ファイルを書き込めませんでした。

%1</translation>
    </message>
    <message>
        <source>Written before it:
%1</source>
        <translation>それより前に書き込んだファイル:
%1</translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation>画像を作れませんでした</translation>
    </message>
    <message>
        <source>Export run (trajectory and events)</source>
        <translation>実行結果を書き出す (軌跡と衝突・反射の記録)</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp);;All files (*)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>GraphDescription</name>
    <message>
        <source>empty until a run starts</source>
        <translation>実行を始めるまでは空です</translation>
    </message>
    <message>
        <source>from 0 to %1 s</source>
        <translation>0 秒から %1 秒まで</translation>
    </message>
    <message>
        <source>Speeds %1, in px per 1/3 s. Now speed A %2, speed B %3. %4 collisions.</source>
        <translation>速さのグラフ、%1、単位は px/(1/3 秒)。今の速さは A が %2、B が %3。衝突 %4 回。</translation>
    </message>
    <message>
        <source>constant but for rounding</source>
        <translation>丸め誤差を除いて一定</translation>
    </message>
    <message>
        <source>between %1 and %2</source>
        <translation>%1 から %2 の間</translation>
    </message>
    <message>
        <source>Total kinetic energy %1: now %2, %3. Relative drift over the run %4; largest relative change at a collision %5.</source>
        <translation>運動エネルギーの和のグラフ、%1: 今は %2、%3。実行全体での相対的なずれ %4、衝突での相対変化の最大 %5。</translation>
    </message>
    <message>
        <source>Total momentum %1: now x %2, y %3, z %4. %5 wall rebounds, %6 collisions; largest change at a collision %7.</source>
        <translation>運動量の和のグラフ、%1: 今は x %2、y %3、z %4。壁での反射 %5 回、衝突 %6 回、衝突での変化の最大 %7。</translation>
    </message>
</context>
<context>
    <name>GraphPlot</name>
    <message>
        <source>time / s</source>
        <translation>時間 / 秒</translation>
    </message>
    <message>
        <source>collisions</source>
        <translation>衝突</translation>
    </message>
    <message>
        <source>wall rebounds</source>
        <translation>壁での反射</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>ヘルプファイル %1 が見つかりません。</source>
        <translation>ヘルプファイル %1 が見つかりません。</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした: %1</source>
        <translation>ヘルプファイルを開けませんでした: %1</translation>
    </message>
    <message>
        <source>文書 %1 が見つかりません。</source>
        <translation>文書 %1 が見つかりません。</translation>
    </message>
    <message>
        <source>オンライン文書を開けませんでした: %1</source>
        <translation>オンライン文書を開けませんでした: %1</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <source>Aの質量が不正です。</source>
        <translation>Aの質量が不正です。</translation>
    </message>
    <message>
        <source>Bの質量が不正です。</source>
        <translation>Bの質量が不正です。</translation>
    </message>
    <message>
        <source>Aの速度が不正です。</source>
        <translation>Aの速度が不正です。</translation>
    </message>
    <message>
        <source>Bの速度が不正です。</source>
        <translation>Bの速度が不正です。</translation>
    </message>
    <message>
        <source>Aの方向が不正です。</source>
        <translation>Aの方向が不正です。</translation>
    </message>
    <message>
        <source>Bの方向が不正です。</source>
        <translation>Bの方向が不正です。</translation>
    </message>
</context>
<context>
    <name>Laboratory</name>
    <message>
        <source>Laboratory…</source>
        <translation>実験室…</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1。</translation>
    </message>
    <message>
        <source>the file ends after line %1, before %2 is complete</source>
        <translation>ファイルが %1 行目で終わり、%2がそろっていません</translation>
    </message>
    <message>
        <source>%1 in %2 is not a number</source>
        <translation>%2の%1は数ではありません</translation>
    </message>
    <message>
        <source>an empty field</source>
        <translation>空の欄</translation>
    </message>
    <message>
        <source>the point header</source>
        <translation>点の見出し行</translation>
    </message>
    <message>
        <source>the point count %1 is larger than %2</source>
        <translation>点の数 %1 が上限の %2 を超えています</translation>
    </message>
    <message>
        <source>point %1 of %2</source>
        <translation>%2 個のうち %1 番目の点</translation>
    </message>
    <message>
        <source>the face header</source>
        <translation>面の見出し行</translation>
    </message>
    <message>
        <source>the face count %1 is larger than %2</source>
        <translation>面の数 %1 が上限の %2 を超えています</translation>
    </message>
    <message>
        <source>face %1 of %2</source>
        <translation>%2 個のうち %1 番目の面</translation>
    </message>
    <message>
        <source>face %1 gives %2 as its number of vertices; a face has 3 or 4</source>
        <translation>%1 番目の面の頂点の数が %2 になっています。面の頂点は 3 個か 4 個です</translation>
    </message>
    <message>
        <source>face %1 names point %2, but the points are numbered 0 to %3</source>
        <translation>%1 番目の面が点 %2 を使っていますが、点の番号は 0 から %3 までです</translation>
    </message>
    <message>
        <source>face %1 names point %2, but the model has no points</source>
        <translation>%1 番目の面が点 %2 を使っていますが、モデルには点がありません</translation>
    </message>
    <message>
        <source>The model file &quot;%1&quot; cannot be opened.</source>
        <translation>モデルファイル &quot;%1&quot; を開けません。</translation>
    </message>
    <message>
        <source>The model file &quot;%1&quot; ends too early.</source>
        <translation>モデルファイル &quot;%1&quot; が途中で終わっています。</translation>
    </message>
    <message>
        <source>The model file &quot;%1&quot; cannot be loaded: line %2, field %3 is wrong.</source>
        <translation>モデルファイル &quot;%1&quot; の%2行目%3番目の値が不正です。</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引数:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションの説明を表示します。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションも含めて説明を表示します。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; というオプションはありません。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>次のオプションはありません: %1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後に値がありません。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後に余分な値があります。</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 はすでにあります。
置き換えますか?</translation>
    </message>
</context>
<context>
    <name>ReplayLauncher</name>
    <message>
        <source>A click on a plot replays the run there while the run is paused, shows a collision, or has finished a simulation.</source>
        <translation>グラフをクリックすると、運動が一時停止しているとき、衝突を表示しているとき、シミュレーションが終わったときに、その時刻から再生します。</translation>
    </message>
    <message>
        <source>Replay…</source>
        <translation>再生…</translation>
    </message>
</context>
<context>
    <name>ReplayValues</name>
    <message>
        <source>step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>event in this step</source>
        <translation>このステップの出来事</translation>
    </message>
    <message>
        <source>event</source>
        <translation>出来事</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>RestitutionNote</name>
    <message>
        <source>inelastic: e = %1, walls e = %2</source>
        <extracomment>The restitution of sphere against sphere, then of a sphere against a wall.</extracomment>
        <translation>非弾性: e = %1、壁 e = %2</translation>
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
        <translation>グラフ…</translation>
    </message>
    <message>
        <source>Export run…</source>
        <translation>実行結果を書き出す…</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>画像を保存…</translation>
    </message>
    <message>
        <source>Save plots</source>
        <translation>グラフを保存</translation>
    </message>
    <message>
        <source>Export graph data</source>
        <translation>グラフのデータを書き出す</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>画像を保存</translation>
    </message>
</context>
<context>
    <name>Scenario</name>
    <message>
        <source>line %1, column %2</source>
        <translation>%1 行目 %2 文字目</translation>
    </message>
    <message>
        <source>found null</source>
        <translation>null がありました</translation>
    </message>
    <message>
        <source>found an object</source>
        <translation>オブジェクトがありました</translation>
    </message>
    <message>
        <source>found an array</source>
        <translation>配列がありました</translation>
    </message>
    <message>
        <source>found a string</source>
        <translation>文字列がありました</translation>
    </message>
    <message>
        <source>found a boolean</source>
        <translation>真偽値がありました</translation>
    </message>
    <message>
        <source>found a number</source>
        <translation>数がありました</translation>
    </message>
    <message>
        <source>found %1</source>
        <translation>%1 がありました</translation>
    </message>
    <message>
        <source>found %1 elements</source>
        <translation>要素が %1 個ありました</translation>
    </message>
    <message>
        <source>%1: expected a text or a number, %2</source>
        <translation>%1: 文字列か数が必要ですが、%2</translation>
    </message>
    <message>
        <source>%1: expected an array of three texts (x, y, z), %2</source>
        <translation>%1: 3 つの文字列 (x, y, z) の配列が必要ですが、%2</translation>
    </message>
    <message>
        <source>%1: expected an array of three numbers (x, y, z), %2</source>
        <translation>%1: 3 つの数 (x, y, z) の配列が必要ですが、%2</translation>
    </message>
    <message>
        <source>%1[%2]: expected a number, %3</source>
        <translation>%1[%2]: 数が必要ですが、%3</translation>
    </message>
    <message>
        <source>%1: expected a whole number from 1 up, %2</source>
        <translation>%1: 1 以上の整数が必要ですが、%2</translation>
    </message>
    <message>
        <source>%1 %2 is newer than this program reads (%3)</source>
        <translation>%1 %2 は、このプログラムが読める版 (%3) より新しいものです</translation>
    </message>
    <message>
        <source>expected a JSON object, %1</source>
        <translation>JSON のオブジェクトが必要ですが、%1</translation>
    </message>
    <message>
        <source>%1: expected true or false, %2</source>
        <translation>%1: true か false が必要ですが、%2</translation>
    </message>
    <message>
        <source>%1: expected a text, %2</source>
        <translation>%1: 文字列が必要ですが、%2</translation>
    </message>
    <message>
        <source>not JSON: a NUL byte at %1</source>
        <translation>JSON ではありません: %1 に NUL バイトがあります</translation>
    </message>
    <message>
        <source>not JSON: nested more than %1 levels deep</source>
        <translation>JSON ではありません: 入れ子が %1 段より深くなっています</translation>
    </message>
    <message>
        <source>not JSON: %1</source>
        <translation>JSON ではありません: %1</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: 読み取れません: %2</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes, not a scenario</source>
        <translation>%1: %2 バイトより大きく、シナリオではありません</translation>
    </message>
    <message>
        <source>%1: cannot open: %2</source>
        <translation>%1: 開けません: %2</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>%1: expected a number from 0 to 1, %2</source>
        <translation>%1: 0 から 1 までの数が必要ですが、%2</translation>
    </message>
</context>
<context>
    <name>ScenarioFiles</name>
    <message>
        <source>Spherion scenario (*.spherion.json *.json);;All files (*)</source>
        <translation>Spherion のシナリオ (*.spherion.json *.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The scenario could not be opened.

%1</source>
        <translation>シナリオを開けませんでした。

%1</translation>
    </message>
    <message>
        <source>The scenario could not be saved.

%1</source>
        <translation>シナリオを保存できませんでした。

%1</translation>
    </message>
    <message>
        <source>The spheres overlap: their centres are %1 apart, less than %2.</source>
        <translation>2 つの球が重なっています。中心の間の距離 %1 が %2 より小さくなっています。</translation>
    </message>
    <message>
        <source>Sphere A at (%1, %2, %3) is not wholly inside the box: each coordinate of its centre must lie from %4 to %5.</source>
        <translation>(%1, %2, %3) にある球 A が箱からはみ出しています。中心の座標はどれも %4 から %5 の間になければなりません。</translation>
    </message>
    <message>
        <source>Sphere B at (%1, %2, %3) is not wholly inside the box: each coordinate of its centre must lie from %4 to %5.</source>
        <translation>(%1, %2, %3) にある球 B が箱からはみ出しています。中心の座標はどれも %4 から %5 の間になければなりません。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Open scenario</source>
        <translation>シナリオを開く</translation>
    </message>
    <message>
        <source>Save scenario</source>
        <translation>シナリオを保存</translation>
    </message>
</context>
<context>
    <name>SceneWords</name>
    <message>
        <source>velocity of %1 %2 before, %3 after</source>
        <translation>%1 の速さは衝突前 %2、衝突後 %3</translation>
    </message>
    <message>
        <source>A and B at their collision, B touching A at x %1, y %2, z %3 from A&apos;s centre, with each sphere&apos;s path before and after and the axes</source>
        <translation>衝突の瞬間の A と B。B は A の中心から x %1、y %2、z %3 のところで A に接しています。それぞれの球の衝突前後の軌跡と座標軸も描いています</translation>
    </message>
    <message>
        <source>zoom %1, moved %2 right and %3 up</source>
        <translation>拡大率 %1、右へ %2、上へ %3 移動</translation>
    </message>
    <message>
        <source>turning mode: the mouse or the arrow keys turn the view; Space goes back to the normal mode</source>
        <translation>回転モード: マウスか矢印キーで図を回します。スペースキーで通常モードに戻ります</translation>
    </message>
    <message>
        <source>normal mode: 8 2 4 6 or the arrow keys move the view, + and - zoom, 7 and 9 or Home and Page Up turn it; Space switches to turning with the mouse or the arrow keys</source>
        <translation>通常モード: 8 2 4 6 か矢印キーで図を動かし、+ と - で拡大・縮小、7 と 9 か Home と Page Up で回します。スペースキーでマウスや矢印キーで回すモードに切り替わります</translation>
    </message>
    <message>
        <source>; </source>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>StartPlaces</name>
    <message>
        <source>the spheres overlap: their centres are %1 apart, less than %2</source>
        <translation>2 つの球が重なっています: 中心の間の距離 %1 が %2 より小さくなっています</translation>
    </message>
    <message>
        <source>sphere %1 at (%2, %3, %4) is not wholly inside the box: each coordinate of its centre must lie from %5 to %6</source>
        <translation>(%2, %3, %4) にある球 %1 が箱からはみ出しています: 中心の座標はどれも %5 から %6 の間になければなりません</translation>
    </message>
</context>
<context>
    <name>StatusWindow</name>
    <message>
        <source>%1, sphere %2</source>
        <translation>%1、球 %2</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1、%2 の行</translation>
    </message>
    <message>
        <source>%1, sphere %2, %3</source>
        <translation>%1、球 %2、%3</translation>
    </message>
    <message>
        <source>collision count</source>
        <translation>衝突回数</translation>
    </message>
    <message>
        <source>collision coordinates</source>
        <extracomment>Where the two spheres touched at their last collision.</extracomment>
        <translation>衝突時の座標</translation>
    </message>
    <message>
        <source>coordinates</source>
        <extracomment>Where the spheres&apos; centres are now.</extracomment>
        <translation>座標</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>longer than %1 bytes, not a scenario</source>
        <translation>%1 バイトより長く、シナリオではありません</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>cannot write the results</source>
        <translation>結果を書き込めません</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 を読み取れません</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
</context>
<context>
    <name>SysInfo</name>
    <message>
        <source>現時点ではｼｽﾃﾑ情報を使用できません</source>
        <translation>現時点ではｼｽﾃﾑ情報を使用できません</translation>
    </message>
</context>
<context>
    <name>TraceLegend</name>
    <message>
        <source>momentum of A</source>
        <translation>Aの運動量</translation>
    </message>
    <message>
        <source>velocity of A</source>
        <translation>Aの速度</translation>
    </message>
    <message>
        <source>momentum of B</source>
        <translation>Bの運動量</translation>
    </message>
    <message>
        <source>velocity of B</source>
        <translation>Bの速度</translation>
    </message>
    <message>
        <source>centre of mass</source>
        <translation>重心</translation>
    </message>
    <message>
        <source>total momentum</source>
        <translation>全運動量</translation>
    </message>
    <message>
        <source>velocity of the centre of mass</source>
        <translation>重心の速度</translation>
    </message>
    <message>
        <source>seen from the centre of mass</source>
        <translation>重心から見た図</translation>
    </message>
</context>
<context>
    <name>TraceSurface</name>
    <message>
        <source>sphere trace</source>
        <translation>球の軌跡</translation>
    </message>
    <message>
        <source>the box, empty until a run starts</source>
        <translation>箱。実行を始めるまでは空です</translation>
    </message>
</context>
<context>
    <name>TraceWords</name>
    <message>
        <source>sphere %1 at x %2, y %3, z %4</source>
        <translation>球 %1 は x %2、y %3、z %4</translation>
    </message>
    <message>
        <source>sphere %1 rebounded from an x wall</source>
        <translation>球 %1 が x の壁で反射</translation>
    </message>
    <message>
        <source>sphere %1 rebounded from a y wall</source>
        <translation>球 %1 が y の壁で反射</translation>
    </message>
    <message>
        <source>sphere %1 rebounded from a z wall</source>
        <translation>球 %1 が z の壁で反射</translation>
    </message>
    <message>
        <source>A and B collided</source>
        <translation>A と B が衝突</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>no rebound or collision yet</source>
        <translation>まだ反射も衝突もありません</translation>
    </message>
    <message>
        <source>last: %1</source>
        <translation>直前のできごと: %1</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <translation>%1。%2。%3</translation>
    </message>
</context>
<context>
    <name>spherion::AboutWindow</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>ﾊﾞｰｼﾞｮﾝ情報</translation>
    </message>
    <message>
        <source>%1 icon</source>
        <extracomment>The spoken name of the program&apos;s icon in the version window.</extracomment>
        <translation>%1 のアイコン</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ</source>
        <translation>ﾊﾞｰｼﾞｮﾝ</translation>
    </message>
    <message>
        <source>三次元空間のSpherion</source>
        <translation>三次元空間のSpherion</translation>
    </message>
    <message>
        <source>このプログラムは無保証で提供されます。使用の結果について、作者は一切の責任を負いません。</source>
        <translation>このプログラムは無保証で提供されます。使用の結果について、作者は一切の責任を負いません。</translation>
    </message>
    <message>
        <source>ｼｽﾃﾑ情報(&amp;S)...</source>
        <translation>ｼｽﾃﾑ情報(&amp;S)...</translation>
    </message>
    <message>
        <source>%1のﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>%1のﾊﾞｰｼﾞｮﾝ情報</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ %1.%2.%3</source>
        <translation>ﾊﾞｰｼﾞｮﾝ %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>spherion::ConfigWindow</name>
    <message>
        <source>Open scenario…</source>
        <translation>シナリオを開く…</translation>
    </message>
    <message>
        <source>Save scenario…</source>
        <translation>シナリオを保存…</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s caption, then the name of the scenario file open in it.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Keyboard and mouse…</source>
        <translation>キーボードとマウス…</translation>
    </message>
    <message>
        <source>Learner&apos;s guide</source>
        <translation>学習の手引き</translation>
    </message>
</context>
<context>
    <name>spherion::GraphsWindow</name>
    <message>
        <source>Spherion Graphs</source>
        <translation>Spherion のグラフ</translation>
    </message>
    <message>
        <source>Speeds</source>
        <translation>速さ</translation>
    </message>
    <message>
        <source>speed /&lt;br&gt;(px per 1/3 s)</source>
        <translation>速さ /&lt;br&gt;(px/(1/3 秒))</translation>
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
        <translation>運動エネルギーの和</translation>
    </message>
    <message>
        <source>energy /&lt;br&gt;(mass × speed²)</source>
        <translation>エネルギー /&lt;br&gt;(質量 × 速さ²)</translation>
    </message>
    <message>
        <source>total</source>
        <translation>和</translation>
    </message>
    <message>
        <source>Total momentum</source>
        <translation>運動量の和</translation>
    </message>
    <message>
        <source>momentum /&lt;br&gt;(mass × speed)</source>
        <translation>運動量 /&lt;br&gt;(質量 × 速さ)</translation>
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
        <translation>衝突での運動エネルギーの
相対変化の最大:</translation>
    </message>
    <message>
        <source>Relative drift of kinetic
energy over the run:</source>
        <translation>実行全体での運動エネルギーの
相対的なずれ:</translation>
    </message>
    <message>
        <source>Largest change of
momentum at a collision:</source>
        <translation>衝突での運動量の
変化の最大:</translation>
    </message>
    <message>
        <source>A change smaller than a billionth of a plot&apos;s values is rounding: the plot draws it flat, these fields show its size.</source>
        <translation>グラフの値の 10 億分の 1 より小さい変化は丸め誤差です。グラフでは平らに描き、その大きさはこれらの欄に示します。</translation>
    </message>
    <message>
        <source>Save plots…</source>
        <translation>グラフを保存…</translation>
    </message>
    <message>
        <source>Export data…</source>
        <translation>データを書き出す…</translation>
    </message>
    <message>
        <source>no collision</source>
        <translation>衝突なし</translation>
    </message>
</context>
<context>
    <name>spherion::KeysWindow</name>
    <message>
        <source>Configuration window</source>
        <translation>Spherion Configuration ウィンドウ</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab、Shift+Tab</translation>
    </message>
    <message>
        <source>to the next or the previous field or button</source>
        <translation>次の欄やボタンへ、前の欄やボタンへ移る</translation>
    </message>
    <message>
        <source>Enter in a field</source>
        <translation>欄の中で Enter</translation>
    </message>
    <message>
        <source>start an animated run</source>
        <translation>start と同じく、動きを見せる実行を始める</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>press the button or tick the box that has the focus</source>
        <translation>フォーカスのあるボタンを押す、またはチェックボックスを切り替える</translation>
    </message>
    <message>
        <source>H on &quot;help&quot;</source>
        <translation>&quot;help&quot; の上で H</translation>
    </message>
    <message>
        <source>open the learner&apos;s guide</source>
        <translation>学習の手引きを開く</translation>
    </message>
    <message>
        <source>open a scenario</source>
        <translation>シナリオを開く</translation>
    </message>
    <message>
        <source>save the fields as a scenario</source>
        <translation>欄の値をシナリオとして保存する</translation>
    </message>
    <message>
        <source>show the graphs of the run</source>
        <translation>実行のグラフを表示する</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>この一覧</translation>
    </message>
    <message>
        <source>Right mouse button</source>
        <translation>マウスの右ボタン</translation>
    </message>
    <message>
        <source>the menu of the window or of the picture</source>
        <translation>ウィンドウや図のメニュー</translation>
    </message>
    <message>
        <source>Trace window</source>
        <translation>Spherion Sphere Trace ウィンドウ</translation>
    </message>
    <message>
        <source>Space on &quot;stop&quot;</source>
        <translation>&quot;stop&quot; の上で Space</translation>
    </message>
    <message>
        <source>pause the run or go on with it</source>
        <translation>実行を一時停止する、または再開する</translation>
    </message>
    <message>
        <source>save the picture</source>
        <translation>図を画像として保存する</translation>
    </message>
    <message>
        <source>Collision view</source>
        <translation>Spherion Draw ウィンドウ (衝突の様子)</translation>
    </message>
    <message>
        <source>8 2 4 6, arrow keys</source>
        <translation>8 2 4 6、矢印キー</translation>
    </message>
    <message>
        <source>move the view up, down, left, right</source>
        <translation>図を上下左右に動かす</translation>
    </message>
    <message>
        <source>+ -</source>
        <translation>+ -</translation>
    </message>
    <message>
        <source>zoom in and out</source>
        <translation>拡大・縮小する</translation>
    </message>
    <message>
        <source>7 9, Home, Page Up</source>
        <translation>7 9、Home、Page Up</translation>
    </message>
    <message>
        <source>turn the view about z</source>
        <translation>図を z 軸のまわりに回す</translation>
    </message>
    <message>
        <source>switch between moving and turning with the mouse or the arrow keys</source>
        <translation>マウスや矢印キーで図を動かすか回すかを切り替える</translation>
    </message>
    <message>
        <source>Mouse drag</source>
        <translation>マウスのドラッグ</translation>
    </message>
    <message>
        <source>turn the view about x and y</source>
        <translation>図を x 軸と y 軸のまわりに回す</translation>
    </message>
    <message>
        <source>Graphs window</source>
        <translation>グラフのウィンドウ</translation>
    </message>
    <message>
        <source>save the plots as a picture</source>
        <translation>グラフを画像として保存する</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>キーボードとマウス</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>replay the run while it holds still</source>
        <translation>止まっている運動を再生する</translation>
    </message>
    <message>
        <source>Replay window</source>
        <translation>再生ウィンドウ</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>←、→</translation>
    </message>
    <message>
        <source>one step back or forward</source>
        <translation>1 ステップ戻る・進む</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Page Up、Page Down</translation>
    </message>
    <message>
        <source>to the previous or the next rebound or collision</source>
        <translation>前または次の、壁での反射か衝突へ</translation>
    </message>
    <message>
        <source>the laboratory: restitution and the pace of the run</source>
        <translation>実験室: 反発係数と実行の速さ</translation>
    </message>
    <message>
        <source>one step while the run is paused</source>
        <translation>一時停止中に 1 ステップ進める</translation>
    </message>
</context>
<context>
    <name>spherion::LabWindow</name>
    <message>
        <source>Spherion Laboratory</source>
        <translation>Spherion 実験室</translation>
    </message>
    <message>
        <source>Restitution</source>
        <translation>反発係数</translation>
    </message>
    <message>
        <source>Sphere against sphere:</source>
        <translation>球と球:</translation>
    </message>
    <message>
        <source>Sphere against a wall:</source>
        <translation>球と壁:</translation>
    </message>
    <message>
        <source>1 is elastic: the speed along the line of impact comes back whole. 0 keeps none of it. Set before a run starts.</source>
        <translation>1 は弾性衝突: 衝突の線に沿った速さがそのまま戻ります。0 では何も戻りません。実行を始める前に設定します。</translation>
    </message>
    <message>
        <source>Pace of the animated run</source>
        <translation>アニメーション実行の速さ</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Steps shown at:</source>
        <translation>ステップの表示の速さ:</translation>
    </message>
    <message>
        <source>While the run is paused, the full stop (.) in the trace window takes one step. The pace never changes the results.</source>
        <translation>実行を一時停止しているとき、軌跡ウィンドウでピリオド (.) を押すと 1 ステップ進みます。速さを変えても結果は変わりません。</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>spherion::ReplayWindow</name>
    <message>
        <source>Spherion Replay</source>
        <translation>Spherion の再生</translation>
    </message>
    <message>
        <source>replayed sphere trace</source>
        <translation>再生している球の軌跡</translation>
    </message>
    <message>
        <source>step of the run</source>
        <translation>運動のステップ</translation>
    </message>
    <message>
        <source>step back</source>
        <translation>1 ステップ戻る</translation>
    </message>
    <message>
        <source>One step back (Left)</source>
        <translation>1 ステップ戻ります（←）</translation>
    </message>
    <message>
        <source>step forward</source>
        <translation>1 ステップ進む</translation>
    </message>
    <message>
        <source>One step forward (Right)</source>
        <translation>1 ステップ進みます（→）</translation>
    </message>
    <message>
        <source>previous event</source>
        <translation>前の出来事</translation>
    </message>
    <message>
        <source>The last step before this one with a rebound or a collision (PgUp)</source>
        <translation>このステップより前で、壁での反射か衝突があった最後のステップ（PgUp）</translation>
    </message>
    <message>
        <source>next event</source>
        <translation>次の出来事</translation>
    </message>
    <message>
        <source>The next step with a rebound or a collision (PgDown)</source>
        <translation>壁での反射か衝突がある次のステップ（PgDown）</translation>
    </message>
    <message>
        <source>play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>speed of play, times the run&apos;s own</source>
        <translation>再生の速さ（実際の運動の何倍か）</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Collision situation…</source>
        <translation>衝突の様子…</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <source>The run has no step at %1 s: it was recorded from 0 to %2 s.</source>
        <translation>%1 秒のステップはありません。記録は 0 秒から %2 秒までです。</translation>
    </message>
    <message>
        <source>No rebound or collision before this step.</source>
        <translation>このステップより前に、壁での反射も衝突もありません。</translation>
    </message>
    <message>
        <source>No rebound or collision after this step.</source>
        <translation>このステップより後に、壁での反射も衝突もありません。</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>No collision in this step.</source>
        <translation>このステップに衝突はありません。</translation>
    </message>
</context>
<context>
    <name>spherion::TraceViewMenu</name>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Velocity arrows</source>
        <translation>速度の矢印</translation>
    </message>
    <message>
        <source>Momentum arrows</source>
        <translation>運動量の矢印</translation>
    </message>
    <message>
        <source>Centre of mass</source>
        <translation>重心</translation>
    </message>
    <message>
        <source>Centre-of-mass frame</source>
        <translation>重心系</translation>
    </message>
</context>
</TS>
