<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="ja_JP">
<context>
    <name>CalcEngine</name>
    <message>
        <source>計算エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マイナスはダメだよ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小数点はダメだよ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力ミス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小公倍数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大公約数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpGuide</name>
    <message>
        <source>ぽてこ電卓２ 面積・体積計算 そうさほうほう</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Kit</name>
    <message>
        <source>ぽてこ電卓２</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦スクロール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横スクロール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>既に起動されています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動エラー</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>poteden::FormMain</name>
    <message>
        <source>ぽてこ電卓２ ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>poteden::TextWindow</name>
    <message>
        <source>読むだけの文章です。矢印キーで読み進めます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
