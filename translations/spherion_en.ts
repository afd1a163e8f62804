<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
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
</context>
<context>
    <name>DrawWindow</name>
    <message>
        <source>［軸芯：緑(x)、青(y)、赤(z)］、［球軌跡：ｼｱﾝ（衝突前）、青（衝突後）、紫（衝突前）、赤（衝突後）］、［ﾏｳｽ：xy軸回転］、［ﾃﾝｷｰ：+-（拡大縮小）、8246（上下左右移動）、79（z軸回転）］</source>
        <translation>[Axes: green (x), blue (y), red (z)], [Paths: cyan (before), blue (after), magenta (before), red (after)], [Mouse: turn about x and y], [Keypad: + - (zoom), 8 2 4 6 (move up, down, left, right), 7 9 (turn about z)]</translation>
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
    <name>SysInfo</name>
    <message>
        <source>現時点ではｼｽﾃﾑ情報を使用できません</source>
        <translation>System information is not available at this time</translation>
    </message>
</context>
</TS>
