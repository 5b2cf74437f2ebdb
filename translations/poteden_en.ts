<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>CalcEngine</name>
    <message>
        <source>計算エラー</source>
        <translation>Calculation error</translation>
    </message>
    <message>
        <source>マイナスはダメだよ</source>
        <translation>No negative numbers, please!</translation>
    </message>
    <message>
        <source>入力エラー</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>小数点はダメだよ</source>
        <translation>No decimal points, please!</translation>
    </message>
    <message>
        <source>入力ミス</source>
        <translation>Invalid input</translation>
    </message>
    <message>
        <source>最小公倍数</source>
        <translation>LCM</translation>
    </message>
    <message>
        <source>最大公約数</source>
        <translation>GCD</translation>
    </message>
</context>
<context>
    <name>CalcHistory</name>
    <message>
        <source>計算履歴のファイルを使えないため、計算履歴を保存できません。この回の計算履歴は、終了するまで計算履歴の画面に残ります。</source>
        <translation>The history file cannot be used, so the history cannot be saved. The calculations of this session stay in the history window until you exit.</translation>
    </message>
    <message>
        <source>計算履歴を保存できませんでした。次に計算したときにもう一度保存します。</source>
        <translation>The history could not be saved. It will be saved again after your next calculation.</translation>
    </message>
    <message>
        <source>保存された計算履歴を消去できませんでした。</source>
        <translation>The saved history could not be cleared.</translation>
    </message>
    <message>
        <source>計算履歴のファイルを使い続けられないため、別の名前にして残し、新しいファイルを始めました。</source>
        <translation>The history file could no longer be used, so it was kept under another name and a new file was started.</translation>
    </message>
    <message>
        <source>理由: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>残したファイル: %2</source>
        <translation>Old file kept as: %2</translation>
    </message>
    <message>
        <source>新しいファイル: %3</source>
        <translation>New file: %3</translation>
    </message>
    <message>
        <source>読めない行のために、計算履歴が保存できる大きさに収まりません</source>
        <translation>lines that cannot be read leave the history no room in the size it may be saved in</translation>
    </message>
    <message>
        <source>計算履歴</source>
        <translation>History</translation>
    </message>
</context>
<context>
    <name>CaptionClock</name>
    <message>
        <source>日曜日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>月曜日</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>火曜日</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>水曜日</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>木曜日</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>金曜日</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>土曜日</source>
        <translation>Saturday</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>ファイルではなくフォルダーです</source>
        <translation>It is a folder, not a file</translation>
    </message>
    <message>
        <source>ファイルではなく名前付きパイプ（FIFO）です</source>
        <translation>It is a named pipe (FIFO), not a file</translation>
    </message>
    <message>
        <source>ファイルではなくデバイスです</source>
        <translation>It is a device, not a file</translation>
    </message>
    <message>
        <source>ファイルではなくソケットです</source>
        <translation>It is a socket, not a file</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>It is not a regular file</translation>
    </message>
    <message>
        <source>リンクの先にファイルがありません</source>
        <translation>The link points to no file</translation>
    </message>
    <message>
        <source>大きすぎます（%1 バイト。上限は %2 バイト）</source>
        <translation>Too large (%1 bytes; the limit is %2 bytes)</translation>
    </message>
    <message>
        <source>書きこみが許可されていないファイルです</source>
        <translation>Writing to this file is not permitted</translation>
    </message>
    <message>
        <source>ほかのプログラムが使用中です</source>
        <translation>Another program is using it</translation>
    </message>
    <message>
        <source>読んでいる間にほかのプログラムが書き換えました</source>
        <translation>Another program changed it while it was being read</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>見つかりません</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>途中にフォルダーではないものがあります</source>
        <translation>Part of the path is not a folder</translation>
    </message>
    <message>
        <source>リンクが循環しています</source>
        <translation>The links go round in a loop</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>ディスクの使用量が上限に達しています</source>
        <translation>The disk quota is used up</translation>
    </message>
    <message>
        <source>読み取り専用のドライブにあります</source>
        <translation>It is on a read-only drive</translation>
    </message>
    <message>
        <source>ファイルの大きさの上限に達しました</source>
        <translation>The file size limit was reached</translation>
    </message>
    <message>
        <source>読み書きに失敗しました（入出力エラー）</source>
        <translation>Reading or writing failed (input/output error)</translation>
    </message>
    <message>
        <source>エラー %1（%2）</source>
        <translation>Error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>HelpGuide</name>
    <message>
        <source>ぽてこ電卓２ 面積・体積計算 そうさほうほう</source>
        <translation>Poteko Calculator 2 – How to use Area and Volume</translation>
    </message>
</context>
<context>
    <name>Kit</name>
    <message>
        <source>既に起動されています</source>
        <translation>The calculator is already running.</translation>
    </message>
    <message>
        <source>起動エラー</source>
        <translation>Cannot start</translation>
    </message>
    <message>
        <source>ぽてこ電卓２</source>
        <translation>Poteko Calculator 2</translation>
    </message>
    <message>
        <source>縦スクロール</source>
        <translation>Vertical scroll bar</translation>
    </message>
    <message>
        <source>横スクロール</source>
        <translation>Horizontal scroll bar</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>NumberAnswers</name>
    <message>
        <source>正しい数字を入れてね</source>
        <translation>Please type a valid number.</translation>
    </message>
    <message>
        <source>入力エラー</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>これは素数じゃないよ</source>
        <translation>Not a prime number.</translation>
    </message>
    <message>
        <source>これは素数だよ</source>
        <translation>A prime number!</translation>
    </message>
    <message>
        <source>その年はうるう年だぜ！</source>
        <translation>That year is a leap year!</translation>
    </message>
    <message>
        <source>その年はうるう年じゃない！</source>
        <translation>That year is not a leap year!</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>ぽてこ</source>
        <translation>Poteko</translation>
    </message>
    <message>
        <source>最高得点の書きこみエラー</source>
        <translation>Cannot save the best three</translation>
    </message>
    <message>
        <source>保存された最高得点を読めませんでした。</source>
        <translation>The saved best three could not be read.</translation>
    </message>
</context>
<context>
    <name>ShapeDiagrams</name>
    <message>
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>底辺</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>縦</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>横</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>上底</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
</context>
<context>
    <name>ShapeFormulas</name>
    <message>
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>正しい高さを入れてください。</source>
        <translation>Please enter a valid height.</translation>
    </message>
    <message>
        <source>高さの値が大きすぎて計算できません。</source>
        <translation>The height is too large to calculate with.</translation>
    </message>
    <message>
        <source>底辺</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>正しい底辺を入れてください。</source>
        <translation>Please enter a valid base.</translation>
    </message>
    <message>
        <source>底辺の値が大きすぎて計算できません。</source>
        <translation>The base is too large to calculate with.</translation>
    </message>
    <message>
        <source>上辺</source>
        <translation>Top side</translation>
    </message>
    <message>
        <source>正しい上辺を入れてください。</source>
        <translation>Please enter a valid top side.</translation>
    </message>
    <message>
        <source>上辺の値が大きすぎて計算できません。</source>
        <translation>The top side is too large to calculate with.</translation>
    </message>
    <message>
        <source>縦</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>正しい縦を入れてください。</source>
        <translation>Please enter a valid length.</translation>
    </message>
    <message>
        <source>縦の値が大きすぎて計算できません。</source>
        <translation>The length is too large to calculate with.</translation>
    </message>
    <message>
        <source>横</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>正しい横を入れてください。</source>
        <translation>Please enter a valid width.</translation>
    </message>
    <message>
        <source>横の値が大きすぎて計算できません。</source>
        <translation>The width is too large to calculate with.</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>正しい半径を入れてください。</source>
        <translation>Please enter a valid radius.</translation>
    </message>
    <message>
        <source>半径の値が大きすぎて計算できません。</source>
        <translation>The radius is too large to calculate with.</translation>
    </message>
    <message>
        <source>入力エラー</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>答えが大きすぎて計算できません。</source>
        <translation>The answer is too large to calculate.</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>三角形の面積</source>
        <translation>Area of the triangle</translation>
    </message>
    <message>
        <source>四角形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>四角形の面積</source>
        <translation>Area of the rectangle</translation>
    </message>
    <message>
        <source>台形</source>
        <translation>Trapezoid</translation>
    </message>
    <message>
        <source>台形の面積</source>
        <translation>Area of the trapezoid</translation>
    </message>
    <message>
        <source>円</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>円の面積</source>
        <translation>Area of the circle</translation>
    </message>
    <message>
        <source>球</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>球の体積</source>
        <translation>Volume of the sphere</translation>
    </message>
    <message>
        <source>三角柱</source>
        <translation>Tri. prism</translation>
    </message>
    <message>
        <source>三角柱の体積</source>
        <translation>Volume of the triangular prism</translation>
    </message>
    <message>
        <source>四角柱</source>
        <translation>Rect. prism</translation>
    </message>
    <message>
        <source>四角柱の体積</source>
        <translation>Volume of the rectangular prism</translation>
    </message>
    <message>
        <source>円柱</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>円柱の体積</source>
        <translation>Volume of the cylinder</translation>
    </message>
    <message>
        <source>三角錐</source>
        <translation>Tri. pyramid</translation>
    </message>
    <message>
        <source>三角錐の体積</source>
        <translation>Volume of the triangular pyramid</translation>
    </message>
    <message>
        <source>四角錐</source>
        <translation>Rect. pyramid</translation>
    </message>
    <message>
        <source>四角錐の体積</source>
        <translation>Volume of the rectangular pyramid</translation>
    </message>
    <message>
        <source>円錐</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>円錐の体積</source>
        <translation>Volume of the cone</translation>
    </message>
</context>
<context>
    <name>VersionLine</name>
    <message>
        <source>%1年%2月%3日</source>
        <translation>%1-%2-%3</translation>
    </message>
</context>
<context>
    <name>ViewerNotices</name>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>フォルダが見つかりません</source>
        <translation>folder not found</translation>
    </message>
    <message>
        <source>フォルダではありません</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>リンクがたどれません</source>
        <translation>too many levels of links</translation>
    </message>
    <message>
        <source>パスが長すぎます</source>
        <translation>the path is too long</translation>
    </message>
    <message>
        <source>読み取り中にエラーが起きました</source>
        <translation>an error occurred while reading</translation>
    </message>
    <message>
        <source>装置が見つかりません</source>
        <translation>device not found</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>%1 を開けません: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1 を開けません: 読み取れません（エラー番号 %2）</source>
        <translation>Cannot open %1: cannot read it (error number %2)</translation>
    </message>
    <message>
        <source>ファイルのオープンに失敗しました。</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>オープンエラー</source>
        <translation>Cannot open</translation>
    </message>
    <message>
        <source>画像が大きすぎるため表示できません。</source>
        <translation>The picture is too large to show.</translation>
    </message>
    <message>
        <source>表示できるのは２億６千万画素までです。</source>
        <translation>Pictures of up to 260 million pixels can be shown.</translation>
    </message>
</context>
<context>
    <name>poteden::FormMain</name>
    <message>
        <source>非表示</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>キー対応表を非表示</source>
        <translation>Hide the key table</translation>
    </message>
    <message>
        <source>キー対応表を表示</source>
        <translation>Show the key table</translation>
    </message>
    <message>
        <source>マジでやめる？</source>
        <translation>Really quit?</translation>
    </message>
    <message>
        <source>終了？</source>
        <translation>Exit?</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>The help file cannot be found.</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けませんでした。</source>
        <translation>The help file could not be opened.</translation>
    </message>
    <message>
        <source>ぽてこ電卓２ ヘルプ</source>
        <translation>Poteko Calculator 2 Help</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>式と答えをコピー</source>
        <translation>Copy formula and answer</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>割る</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>掛ける</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>引く</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>小数点</source>
        <translation>Decimal point</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>足す</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>平方根</source>
        <translation>Square root</translation>
    </message>
    <message>
        <source>逆数</source>
        <translation>Reciprocal</translation>
    </message>
    <message>
        <source>階乗</source>
        <translation>Factorial</translation>
    </message>
    <message>
        <source>ネイパー定数</source>
        <translation>Euler&apos;s number e</translation>
    </message>
    <message>
        <source>変数Ｘを呼び出し</source>
        <translation>Recall memory X</translation>
    </message>
    <message>
        <source>変数Ｙを呼び出し</source>
        <translation>Recall memory Y</translation>
    </message>
    <message>
        <source>変数Ｚを呼び出し</source>
        <translation>Recall memory Z</translation>
    </message>
    <message>
        <source>円周率</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>整数部の商</source>
        <translation>Integer quotient</translation>
    </message>
    <message>
        <source>整数の割り算</source>
        <translation>Integer division</translation>
    </message>
    <message>
        <source>整数部の商の余り</source>
        <translation>Remainder of the integer division</translation>
    </message>
    <message>
        <source>べき乗</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>正弦(サイン)</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>余弦(コサイン)</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <source>正接(タンジェント)</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>逆正弦(ｱｰｸｻｲﾝ)</source>
        <translation>Arcsine</translation>
    </message>
    <message>
        <source>逆余弦(ｱｰｸｺｻｲﾝ)</source>
        <translation>Arccosine</translation>
    </message>
    <message>
        <source>逆正接(ｱｰｸﾀﾝｼﾞｪﾝﾄ)</source>
        <translation>Arctangent</translation>
    </message>
    <message>
        <source>双曲線正弦(ﾊｲﾊﾟﾎﾞﾘｯｸｻｲﾝ)</source>
        <translation>Hyperbolic sine</translation>
    </message>
    <message>
        <source>双曲線余弦(ﾊｲﾊﾟﾎﾞﾘｯｸｺｻｲﾝ)</source>
        <translation>Hyperbolic cosine</translation>
    </message>
    <message>
        <source>双曲線正接(ﾊｲﾊﾟﾎﾞﾘｯｸﾀﾝｼﾞｪﾝﾄ)</source>
        <translation>Hyperbolic tangent</translation>
    </message>
    <message>
        <source>指数関数</source>
        <translation>Exponential function</translation>
    </message>
    <message>
        <source>常用対数</source>
        <translation>Common logarithm</translation>
    </message>
    <message>
        <source>自然対数</source>
        <translation>Natural logarithm</translation>
    </message>
    <message>
        <source>最小公倍数</source>
        <translation>Least common multiple</translation>
    </message>
    <message>
        <source>最大公約数</source>
        <translation>Greatest common divisor</translation>
    </message>
    <message>
        <source>イコール</source>
        <translation>Equals</translation>
    </message>
    <message>
        <source>To メモリ X</source>
        <translation>To memory X</translation>
    </message>
    <message>
        <source>答えを変数 Ｘ に格納</source>
        <translation>Store the answer in memory X</translation>
    </message>
    <message>
        <source>To メモリ Ｙ</source>
        <translation>To memory Y</translation>
    </message>
    <message>
        <source>答えを変数 Ｙ に格納</source>
        <translation>Store the answer in memory Y</translation>
    </message>
    <message>
        <source>To メモリ Ｚ</source>
        <translation>To memory Z</translation>
    </message>
    <message>
        <source>答えを変数 Ｚ に格納</source>
        <translation>Store the answer in memory Z</translation>
    </message>
    <message>
        <source>変数 Ｘ</source>
        <translation>Memory X</translation>
    </message>
    <message>
        <source>変数 Ｙ</source>
        <translation>Memory Y</translation>
    </message>
    <message>
        <source>変数 Ｚ</source>
        <translation>Memory Z</translation>
    </message>
    <message>
        <source>メモリ X 消</source>
        <translation>Clear memory X</translation>
    </message>
    <message>
        <source>変数 Ｘ の値を消去</source>
        <translation>Clear the value in memory X</translation>
    </message>
    <message>
        <source>メモリ Ｙ 消</source>
        <translation>Clear memory Y</translation>
    </message>
    <message>
        <source>変数 Ｙ の値を消去</source>
        <translation>Clear the value in memory Y</translation>
    </message>
    <message>
        <source>メモリ Ｚ 消</source>
        <translation>Clear memory Z</translation>
    </message>
    <message>
        <source>変数 Ｚ の値を消去</source>
        <translation>Clear the value in memory Z</translation>
    </message>
    <message>
        <source>度</source>
        <translation>Degrees</translation>
    </message>
    <message>
        <source>ラジアン</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>キー対応表</source>
        <translation>Key table</translation>
    </message>
    <message>
        <source>左のコマンドに右のキーボードが対応</source>
        <translation>Command ; its keyboard key</translation>
    </message>
    <message>
        <source>イコール：Shift キーか Enter キー</source>
        <translation>Equals: the Shift or Enter key</translation>
    </message>
    <message>
        <source>クリア：Esc キー</source>
        <translation>Clear: the Esc key</translation>
    </message>
    <message>
        <source>整数の割り算：F1 キー</source>
        <translation>Integer division: the F1 key</translation>
    </message>
    <message>
        <source>正弦(サイン)：F2 キー</source>
        <translation>Sine: the F2 key</translation>
    </message>
    <message>
        <source>逆正弦(アークサイン)：F3 キー</source>
        <translation>Arcsine: the F3 key</translation>
    </message>
    <message>
        <source>双曲線正弦(ハイパボリックサイン)：F4 キー</source>
        <translation>Hyperbolic sine: the F4 key</translation>
    </message>
    <message>
        <source>平方根：R キー</source>
        <translation>Square root: the R key</translation>
    </message>
    <message>
        <source>逆数：G キー</source>
        <translation>Reciprocal: the G key</translation>
    </message>
    <message>
        <source>階乗：F キー</source>
        <translation>Factorial: the F key</translation>
    </message>
    <message>
        <source>ネイパー定数：E キー</source>
        <translation>Euler&apos;s number e: the E key</translation>
    </message>
    <message>
        <source>整数部の商の余り：F5 キー</source>
        <translation>Remainder of the integer division: the F5 key</translation>
    </message>
    <message>
        <source>余弦(コサイン)：F6 キー</source>
        <translation>Cosine: the F6 key</translation>
    </message>
    <message>
        <source>逆余弦(アークコサイン)：F7 キー</source>
        <translation>Arccosine: the F7 key</translation>
    </message>
    <message>
        <source>双曲線余弦(ハイパボリックコサイン)：F8 キー</source>
        <translation>Hyperbolic cosine: the F8 key</translation>
    </message>
    <message>
        <source>変数Ｘを呼び出し：X キー</source>
        <translation>Recall memory X: the X key</translation>
    </message>
    <message>
        <source>変数Ｙを呼び出し：Y キー</source>
        <translation>Recall memory Y: the Y key</translation>
    </message>
    <message>
        <source>変数Ｚを呼び出し：Z キー</source>
        <translation>Recall memory Z: the Z key</translation>
    </message>
    <message>
        <source>円周率：P キー</source>
        <translation>Pi: the P key</translation>
    </message>
    <message>
        <source>べき乗：F9 キー</source>
        <translation>Power: the F9 key</translation>
    </message>
    <message>
        <source>正接(タンジェント)：F10 キー</source>
        <translation>Tangent: the F10 key</translation>
    </message>
    <message>
        <source>逆正接(アークタンジェント)：F11 キー</source>
        <translation>Arctangent: the F11 key</translation>
    </message>
    <message>
        <source>双曲線正接(ハイパボリックタンジェント)：F12 キー</source>
        <translation>Hyperbolic tangent: the F12 key</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>他画面へ(&amp;N)</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>計算式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>面積・体積計算(&amp;A)</source>
        <translation>&amp;Area and volume</translation>
    </message>
    <message>
        <source>オマケ計算(&amp;O)</source>
        <translation>&amp;Number utilities</translation>
    </message>
    <message>
        <source>簡易ビューワへ(&amp;V)</source>
        <translation>&amp;Viewer</translation>
    </message>
    <message>
        <source>ゲーム画面へ(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>計算履歴(&amp;R)</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>バージョン(&amp;V)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>設定を保存できませんでした（%1）。
%2</source>
        <translation>The settings could not be saved (%1).
%2</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>最上段の数字キーで入力(&amp;D)</source>
        <translation>Top-row &amp;digits enter numbers</translation>
    </message>
    <message>
        <source>終了した位置で開く(&amp;P)</source>
        <translation>Open where last &amp;placed</translation>
    </message>
</context>
<context>
    <name>poteden::FormSub</name>
    <message>
        <source>素数</source>
        <translation>Prime</translation>
    </message>
    <message>
        <source>素数か調べる</source>
        <translation>Test whether the number is prime</translation>
    </message>
    <message>
        <source>うるう年</source>
        <translation>Leap year</translation>
    </message>
    <message>
        <source>うるう年か調べる</source>
        <translation>Test whether the year is a leap year</translation>
    </message>
    <message>
        <source>16進数</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>16進数にする</source>
        <translation>Convert to hexadecimal</translation>
    </message>
    <message>
        <source>8 進数</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>8進数にする</source>
        <translation>Convert to octal</translation>
    </message>
    <message>
        <source>2 進数</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>2進数にする</source>
        <translation>Convert to binary</translation>
    </message>
    <message>
        <source>数値</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>数値は半角で９ケタまでにしてね</source>
        <translation>Up to 9 digits, please</translation>
    </message>
    <message>
        <source>答えは</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>戻る(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>ぽてこ電卓２ 第２画面</source>
        <translation>Poteko Calculator 2 Utilities</translation>
    </message>
</context>
<context>
    <name>poteden::TextWindow</name>
    <message>
        <source>読むだけの文章です。矢印キーで読み進めます。</source>
        <translation>Read-only text. The arrow keys move through it.</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>poteden::frmAbout</name>
    <message>
        <source>ぽてこ電卓 ２</source>
        <translation>ぽてこ電卓 ２</translation>
    </message>
    <message>
        <source>作者：ぽてこ</source>
        <translation>By Poteko</translation>
    </message>
    <message>
        <source>ぽてこ電卓２のバージョン情報</source>
        <translation>About Poteko Calculator 2</translation>
    </message>
    <message>
        <source>アイコン</source>
        <translation>Icon</translation>
    </message>
</context>
<context>
    <name>poteden::frmArea</name>
    <message>
        <source>クリア(&amp;C)</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>入力した値をクリアします</source>
        <translation>Clears the values you typed</translation>
    </message>
    <message>
        <source>求めるもの</source>
        <translation>What to find</translation>
    </message>
    <message>
        <source>答え</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>選んだ図形</source>
        <translation>Chosen shape</translation>
    </message>
    <message>
        <source>図形の図</source>
        <translation>Diagram of the shape</translation>
    </message>
    <message>
        <source>やめる(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>図形表示(&amp;S)</source>
        <translation>&amp;Diagram</translation>
    </message>
    <message>
        <source>ひょうじ</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>いらない</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>へるぷ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>そうさほうほう</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>ぽてこ電卓２ 面積・体積計算画面</source>
        <translation>Area and Volume</translation>
    </message>
    <message>
        <source>既に起動されています</source>
        <translation>The calculator is already running.</translation>
    </message>
    <message>
        <source>システム起動エラー</source>
        <translation>Cannot start</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>The help file cannot be found.</translation>
    </message>
    <message>
        <source>ヘルプファイルを起動できませんでした。</source>
        <translation>The help program could not be started.</translation>
    </message>
</context>
<context>
    <name>poteden::frmGame</name>
    <message>
        <source>押す数字</source>
        <translation>Number to press</translation>
    </message>
    <message>
        <source>←これと同じ数字を押せ</source>
        <translation>← Press this number</translation>
    </message>
    <message>
        <source>残りタイム</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>これは時間内に上の数字と同じ数字のボタンを何回押せるかを競うゲームです。  ただそれだけのゲームです。</source>
        <translation>Press the button with the number above as many times as you can in time.  That is the whole game.</translation>
    </message>
    <message>
        <source>１位</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>２位</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>３位</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>１位の得点</source>
        <translation>1st place score</translation>
    </message>
    <message>
        <source>２位の得点</source>
        <translation>2nd place score</translation>
    </message>
    <message>
        <source>３位の得点</source>
        <translation>3rd place score</translation>
    </message>
    <message>
        <source>１位の名前</source>
        <translation>1st place name</translation>
    </message>
    <message>
        <source>２位の名前</source>
        <translation>2nd place name</translation>
    </message>
    <message>
        <source>３位の名前</source>
        <translation>3rd place name</translation>
    </message>
    <message>
        <source>ゲームスタート(&amp;S)</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>ゲームエンド(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>名前を保存</source>
        <translation>Save the name</translation>
    </message>
    <message>
        <source>ぽてこミニゲーム</source>
        <translation>Poteko Mini Game</translation>
    </message>
    <message>
        <source>スタート。押す数字は %1</source>
        <translation>Start. Press %1</translation>
    </message>
    <message>
        <source>あたり。次は %1</source>
        <translation>Hit. Next: %1</translation>
    </message>
    <message>
        <source>はずれ。次は %1</source>
        <translation>Miss. Next: %1</translation>
    </message>
    <message>
        <source>ゲーム終了。得点 %1</source>
        <translation>Game over. Score: %1</translation>
    </message>
    <message>
        <source>終了！</source>
        <translation>Time&apos;s up!</translation>
    </message>
    <message>
        <source>ゲーム終了</source>
        <translation>Game over</translation>
    </message>
</context>
<context>
    <name>poteden::frmHistory</name>
    <message>
        <source>計算履歴</source>
        <translation>History</translation>
    </message>
    <message>
        <source>計算履歴はまだありません</source>
        <translation>No calculations yet</translation>
    </message>
    <message>
        <source>ダブルクリックか Enter で答えを呼び出します</source>
        <translation>Double-click or press Enter to recall an answer</translation>
    </message>
    <message>
        <source>すべて消去</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>計算履歴をすべて消去します</source>
        <translation>Clears the whole history</translation>
    </message>
    <message>
        <source>式 %1、答え %2</source>
        <translation>Formula %1, answer %2</translation>
    </message>
    <message>
        <source>ぽてこ電卓２ 計算履歴</source>
        <translation>Poteko Calculator 2 History</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>計算履歴をすべて消去しますか？</source>
        <translation>Clear the whole history?</translation>
    </message>
</context>
<context>
    <name>poteden::frmView</name>
    <message>
        <source>テキスト</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ドライブ</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>ファイル一覧</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>テキスト表示</source>
        <translation>Text view</translation>
    </message>
    <message>
        <source>画像とテキストを消去します</source>
        <translation>Clears the picture and the text</translation>
    </message>
    <message>
        <source>画像とテキストを消去</source>
        <translation>Clear picture and text</translation>
    </message>
    <message>
        <source>読み込み中…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>読み込み中</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>簡易ビューワ</source>
        <translation>Viewer</translation>
    </message>
    <message>
        <source>画像を読み込んでいます</source>
        <translation>Loading the picture</translation>
    </message>
    <message>
        <source>画像 %1 を表示しました</source>
        <translation>Showing picture %1</translation>
    </message>
    <message>
        <source>画像 %1 を読み込めませんでした</source>
        <translation>Could not load picture %1</translation>
    </message>
</context>
</TS>
