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
    <name>CalcHistory</name>
    <message>
        <source>計算履歴のファイルを使えないため、計算履歴を保存できません。この回の計算履歴は、終了するまで計算履歴の画面に残ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算履歴を保存できませんでした。次に計算したときにもう一度保存します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存された計算履歴を消去できませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算履歴のファイルを使い続けられないため、別の名前にして残し、新しいファイルを始めました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算履歴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>理由: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>残したファイル: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新しいファイル: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読めない行のために、計算履歴が保存できる大きさに収まりません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptionClock</name>
    <message>
        <source>日曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>ファイルではなくフォルダーです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルではなく名前付きパイプ（FIFO）です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルではなくデバイスです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルではなくソケットです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リンクの先にファイルがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大きすぎます（%1 バイト。上限は %2 バイト）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書きこみが許可されていないファイルです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかのプログラムが使用中です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読んでいる間にほかのプログラムが書き換えました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>見つかりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>途中にフォルダーではないものがあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リンクが循環しています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクに空きがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの使用量が上限に達しています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み取り専用のドライブにあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルの大きさの上限に達しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み書きに失敗しました（入出力エラー）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エラー %1（%2）</source>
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
    <name>NumberAnswers</name>
    <message>
        <source>正しい数字を入れてね</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>これは素数じゃないよ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>これは素数だよ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その年はうるう年だぜ！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>その年はうるう年じゃない！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>最高得点の書きこみエラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存された最高得点を読めませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ぽてこ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShapeDiagrams</name>
    <message>
        <source>高さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>底辺</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上底</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半径</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShapeFormulas</name>
    <message>
        <source>高さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正しい高さを入れてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高さの値が大きすぎて計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>底辺</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正しい底辺を入れてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>底辺の値が大きすぎて計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上辺</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正しい上辺を入れてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上辺の値が大きすぎて計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正しい縦を入れてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦の値が大きすぎて計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正しい横を入れてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横の値が大きすぎて計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正しい半径を入れてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半径の値が大きすぎて計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えが大きすぎて計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三角形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三角形の面積</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四角形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四角形の面積</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>台形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>台形の面積</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>円</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>円の面積</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>球</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>球の体積</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三角柱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三角柱の体積</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四角柱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四角柱の体積</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>円柱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>円柱の体積</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三角錐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三角錐の体積</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四角錐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四角錐の体積</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>円錐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>円錐の体積</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionLine</name>
    <message>
        <source>%1年%2月%3日</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerNotices</name>
    <message>
        <source>ファイルのオープンに失敗しました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オープンエラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像が大きすぎるため表示できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示できるのは２億６千万画素までです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を開けません: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダが見つかりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リンクがたどれません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パスが長すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み取り中にエラーが起きました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>装置が見つかりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を開けません: 読み取れません（エラー番号 %2）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>poteden::FormMain</name>
    <message>
        <source>ぽてこ電卓２ ヘルプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キー対応表を非表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キー対応表を表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マジでやめる？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>式と答えをコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>割る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>掛ける</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>引く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小数点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>足す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平方根</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逆数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>階乗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ネイパー定数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変数Ｘを呼び出し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変数Ｙを呼び出し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変数Ｚを呼び出し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>円周率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整数部の商</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整数の割り算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整数部の商の余り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>べき乗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正弦(サイン)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>余弦(コサイン)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正接(タンジェント)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逆正弦(ｱｰｸｻｲﾝ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逆余弦(ｱｰｸｺｻｲﾝ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逆正接(ｱｰｸﾀﾝｼﾞｪﾝﾄ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双曲線正弦(ﾊｲﾊﾟﾎﾞﾘｯｸｻｲﾝ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双曲線余弦(ﾊｲﾊﾟﾎﾞﾘｯｸｺｻｲﾝ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双曲線正接(ﾊｲﾊﾟﾎﾞﾘｯｸﾀﾝｼﾞｪﾝﾄ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指数関数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常用対数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自然対数</source>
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
    <message>
        <source>イコール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To メモリ X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えを変数 Ｘ に格納</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To メモリ Ｙ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えを変数 Ｙ に格納</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To メモリ Ｚ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えを変数 Ｚ に格納</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変数 Ｘ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変数 Ｙ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変数 Ｚ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メモリ X 消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変数 Ｘ の値を消去</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メモリ Ｙ 消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変数 Ｙ の値を消去</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メモリ Ｚ 消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変数 Ｚ の値を消去</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ラジアン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キー対応表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左のコマンドに右のキーボードが対応</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イコール：Shift キーか Enter キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリア：Esc キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整数の割り算：F1 キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正弦(サイン)：F2 キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逆正弦(アークサイン)：F3 キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双曲線正弦(ハイパボリックサイン)：F4 キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平方根：R キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逆数：G キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>階乗：F キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ネイパー定数：E キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整数部の商の余り：F5 キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>余弦(コサイン)：F6 キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逆余弦(アークコサイン)：F7 キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双曲線余弦(ハイパボリックコサイン)：F8 キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変数Ｘを呼び出し：X キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変数Ｙを呼び出し：Y キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変数Ｚを呼び出し：Z キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>円周率：P キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>べき乗：F9 キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正接(タンジェント)：F10 キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逆正接(アークタンジェント)：F11 キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双曲線正接(ハイパボリックタンジェント)：F12 キー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>他画面へ(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>面積・体積計算(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オマケ計算(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>簡易ビューワへ(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲーム画面へ(&amp;G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算履歴(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定を保存できませんでした（%1）。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最上段の数字キーで入力(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了した位置で開く(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>poteden::FormSub</name>
    <message>
        <source>素数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>素数か調べる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>うるう年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>うるう年か調べる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16進数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16進数にする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 進数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8進数にする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 進数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2進数にする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数値は半角で９ケタまでにしてね</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えは</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戻る(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ぽてこ電卓２ 第２画面</source>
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
<context>
    <name>poteden::frmAbout</name>
    <message>
        <source>ぽてこ電卓 ２</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作者：ぽてこ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ぽてこ電卓２のバージョン情報</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイコン</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>poteden::frmArea</name>
    <message>
        <source>クリア(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力した値をクリアします</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>求めるもの</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選んだ図形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図形の図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やめる(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図形表示(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ひょうじ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>いらない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>へるぷ(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>そうさほうほう</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ぽてこ電卓２ 面積・体積計算画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>既に起動されています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>システム起動エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプファイルを起動できませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>poteden::frmGame</name>
    <message>
        <source>押す数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>←これと同じ数字を押せ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>残りタイム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>得点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>これは時間内に上の数字と同じ数字のボタンを何回押せるかを競うゲームです。  ただそれだけのゲームです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１位の得点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２位の得点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３位の得点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１位の名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２位の名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３位の名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲームスタート(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲームエンド(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前を保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ぽてこミニゲーム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタート。押す数字は %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>あたり。次は %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>はずれ。次は %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲーム終了。得点 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゲーム終了</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>poteden::frmHistory</name>
    <message>
        <source>計算履歴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算履歴はまだありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ダブルクリックか Enter で答えを呼び出します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべて消去</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算履歴をすべて消去します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>式 %1、答え %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ぽてこ電卓２ 計算履歴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算履歴をすべて消去しますか？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>poteden::frmView</name>
    <message>
        <source>テキスト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ドライブ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル一覧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テキスト表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像とテキストを消去します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像とテキストを消去</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み込み中…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み込み中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>簡易ビューワ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像を読み込んでいます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像 %1 を表示しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像 %1 を読み込めませんでした</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
