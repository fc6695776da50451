<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BarBasis</name>
    <message>
        <source>按最小配筋率</source>
        <translation>By the minimum ratio</translation>
    </message>
    <message>
        <source>按构造配筋（直径不小于12 mm，间距不大于200 mm）</source>
        <translation>By detailing (bars at least 12 mm, at most 200 mm apart)</translation>
    </message>
    <message>
        <source>柱截面覆盖桩群，按构造配筋</source>
        <translation>The column covers the pile group: bars by detailing</translation>
    </message>
    <message>
        <source>二桩承台横向钢筋，按构造配筋</source>
        <translation>Cross bars of the two-pile cap: by detailing</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>承台计算</source>
        <translation>Pile Cap Design</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>钢筋混凝土桩承台的冲切、剪切与配筋计算</source>
        <translation>Punching, shear and bars of reinforced-concrete pile caps</translation>
    </message>
    <message>
        <source>使用说明：菜单“帮助 → 使用说明”或按F1，</source>
        <translation>User guide: Help → User guide, or F1;</translation>
    </message>
    <message>
        <source>并随程序装在 /usr/share/doc/kelmora/</source>
        <translation>installed in /usr/share/doc/kelmora/</translation>
    </message>
    <message>
        <source>关于承台计算</source>
        <translation>About Pile Cap Design</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CBarTable</name>
    <message>
        <source>钢筋</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>所需面积(mm²)</source>
        <translation>Required (mm²)</translation>
    </message>
    <message>
        <source>最小面积(mm²)</source>
        <translation>Minimum (mm²)</translation>
    </message>
    <message>
        <source>选用钢筋</source>
        <translation>Bars chosen</translation>
    </message>
    <message>
        <source>实配面积(mm²)</source>
        <translation>Provided (mm²)</translation>
    </message>
    <message>
        <source>配筋率</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>x向（Asx）</source>
        <translation>Along x (Asx)</translation>
    </message>
    <message>
        <source>y向（Asy）</source>
        <translation>Along y (Asy)</translation>
    </message>
    <message>
        <source>底边带（Asx）</source>
        <translation>Base band (Asx)</translation>
    </message>
    <message>
        <source>左腰带（Asy）</source>
        <translation>Left waist band (Asy)</translation>
    </message>
    <message>
        <source>右腰带（Asy）</source>
        <translation>Right waist band (Asy)</translation>
    </message>
    <message>
        <source>无法计算钢筋</source>
        <translation>The bars cannot be computed</translation>
    </message>
    <message>
        <source>水平分布钢筋</source>
        <translation>Horizontal distributed bars</translation>
    </message>
    <message>
        <source>竖向分布钢筋</source>
        <translation>Vertical distributed bars</translation>
    </message>
    <message>
        <source>双排%1</source>
        <translation>%1 each face</translation>
    </message>
    <message>
        <source>最小配筋率%1（GB 50010 G.0.12）</source>
        <translation>least ratio %1 (GB 50010 G.0.12)</translation>
    </message>
    <message>
        <source>顶部x向（Asx,top）</source>
        <translation>Top, along x (Asx,top)</translation>
    </message>
    <message>
        <source>顶部y向（Asy,top）</source>
        <translation>Top, along y (Asy,top)</translation>
    </message>
    <message>
        <source>%1仍不足所需面积，无法选配，请加大承台有效高度</source>
        <translation>%1 still falls short of the area: no bars fit; make the effective depth larger</translation>
    </message>
    <message>
        <source>钢筋（%1）</source>
        <translation>Bars (%1)</translation>
    </message>
</context>
<context>
    <name>CCapCommands</name>
    <message>
        <source>图示承台不能加入工程：%1</source>
        <translation>The case shown cannot be added to the project: %1</translation>
    </message>
    <message>
        <source>承台 %1 仍为修改前的数据：%2</source>
        <translation>Cap %1 keeps its data from before the change: %2</translation>
    </message>
    <message>
        <source>添加承台 %1</source>
        <translation>Add cap %1</translation>
    </message>
    <message>
        <source>复制承台 %1 为 %2</source>
        <translation>Duplicate cap %1 as %2</translation>
    </message>
    <message>
        <source>重命名承台</source>
        <translation>Rename cap</translation>
    </message>
    <message>
        <source>承台编号：</source>
        <translation>Cap name:</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>已有承台“%1”，请换一个编号。</source>
        <translation>There is already a cap “%1”; choose another name.</translation>
    </message>
    <message>
        <source>重命名承台 %1 为 %2</source>
        <translation>Rename cap %1 to %2</translation>
    </message>
    <message>
        <source>修改承台 %1</source>
        <translation>Edit cap %1</translation>
    </message>
    <message>
        <source>选定承台 %1 的 h0</source>
        <translation>Select the h0 of cap %1</translation>
    </message>
</context>
<context>
    <name>CCapInputDlg</name>
    <message>
        <source>选择承台形式及尺寸（方桩）</source>
        <translation>Cap form and dimensions (square piles)</translation>
    </message>
    <message>
        <source>选择承台形式及尺寸（圆桩）</source>
        <translation>Cap form and dimensions (round piles)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>承台形式(&amp;F)</source>
        <translation>Cap &amp;form</translation>
    </message>
    <message>
        <source>混凝土</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <source>柱截面尺寸(m)</source>
        <translation>Column (m)</translation>
    </message>
    <message>
        <source>柱宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>柱高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>桩尺寸d(m)</source>
        <translation>Pile d (m)</translation>
    </message>
    <message>
        <source>桩尺寸d</source>
        <translation>Pile size d</translation>
    </message>
    <message>
        <source>桩距D/桩尺寸d</source>
        <translation>Spacing D/d</translation>
    </message>
    <message>
        <source>单桩承载力设计值(kN)</source>
        <translation>Design force per pile (kN)</translation>
    </message>
    <message>
        <source>单桩承载力设计值</source>
        <translation>Design force per pile</translation>
    </message>
    <message>
        <source>桩心至承台边c/桩尺寸d</source>
        <translation>Pile centre to edge c/d</translation>
    </message>
</context>
<context>
    <name>CCapListDock</name>
    <message>
        <source>承台列表</source>
        <translation>Caps</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>修改承台 %1 的数量</source>
        <translation>Change the count of cap %1</translation>
    </message>
    <message>
        <source>修改承台 %1 的备注</source>
        <translation>Change the remark of cap %1</translation>
    </message>
</context>
<context>
    <name>CCapResult2008Dlg</name>
    <message>
        <source>冲切、剪切、配筋计算结果（JGJ 94-2008）</source>
        <translation>Punching, shear and reinforcement results (JGJ 94-2008)</translation>
    </message>
    <message>
        <source>用户选定h0(m)</source>
        <translation>Selected h0 (m)</translation>
    </message>
    <message>
        <source>用户选定h0</source>
        <translation>Selected h0</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Recompute</translation>
    </message>
    <message>
        <source>建议承台厚度h(m)</source>
        <translation>Suggested thickness h (m)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>按JGJ 94-2008的计算结果不写入结果文件（结果文件只记原算法的结果），请用“导出计算书”保存本次计算。</source>
        <translation>Results to JGJ 94-2008 are not written to the results file (it holds legacy results only); keep this calculation with “Export calculation sheet”.</translation>
    </message>
    <message>
        <source>控制验算：%1（%2），所需h0 = %3 m</source>
        <translation>Governing check: %1 (%2), h0 required = %3 m</translation>
    </message>
    <message>
        <source>选定h0 = %1 m时不满足：%2</source>
        <translation>Not met at h0 = %1 m: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>N%1 = %2</source>
        <translation>N%1 = %2</translation>
    </message>
    <message>
        <source>桩顶净反力(kN)：%1</source>
        <translation>Net pile reactions (kN): %1</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>弯矩：Mx = %1 kN·m，My = %2 kN·m；所需钢筋面积（%3）：Asx = %4 mm²，Asy = %5 mm²</source>
        <translation>Moments: Mx = %1 kN·m, My = %2 kN·m; bar areas required (%3): Asx = %4 mm², Asy = %5 mm²</translation>
    </message>
    <message>
        <source>%1（%2，组合 %3）</source>
        <translation>%1 (%2, combination %3)</translation>
    </message>
    <message>
        <source>%1：%2：%3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>%1：%2 kN / %3 kN，利用率 %4，%5</source>
        <translation>%1: %2 kN / %3 kN, utilisation %4, %5</translation>
    </message>
    <message>
        <source>承台及其上土重 Gk = %1 kN</source>
        <translation>Weight of the cap and the soil on it Gk = %1 kN</translation>
    </message>
    <message>
        <source>组合 %1：%2</source>
        <translation>combination %1: %2</translation>
    </message>
</context>
<context>
    <name>CCapResultDlg</name>
    <message>
        <source>冲切、剪切、配筋计算结果</source>
        <translation>Punching, shear and bars</translation>
    </message>
    <message>
        <source>计算所需h0(m)</source>
        <translation>Required h0 (m)</translation>
    </message>
    <message>
        <source>角桩冲切</source>
        <translation>Corner pile</translation>
    </message>
    <message>
        <source>整体冲切</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>剪       切</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>用户选定h0(m)</source>
        <translation>Selected h0 (m)</translation>
    </message>
    <message>
        <source>用户选定h0</source>
        <translation>Selected h0</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>根据用户选定的h0配筋(II级钢筋, 平方毫米)</source>
        <translation>Bars at the selected h0 (grade II, mm²)</translation>
    </message>
    <message>
        <source>水平钢筋Asx或</source>
        <translation>Horizontal Asx or</translation>
    </message>
    <message>
        <source>三桩底边钢筋</source>
        <translation>3-pile base bars</translation>
    </message>
    <message>
        <source>竖向钢筋Asy或</source>
        <translation>Vertical Asy or</translation>
    </message>
    <message>
        <source>三桩腰边钢筋</source>
        <translation>3-pile side bars</translation>
    </message>
    <message>
        <source>计算结果存盘</source>
        <translation>Save result</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>控制</source>
        <translation>max</translation>
    </message>
</context>
<context>
    <name>CCheckTable</name>
    <message>
        <source>验算</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>条文</source>
        <translation>Clause</translation>
    </message>
    <message>
        <source>效应(kN)</source>
        <translation>Demand (kN)</translation>
    </message>
    <message>
        <source>抗力(kN)</source>
        <translation>Capacity (kN)</translation>
    </message>
    <message>
        <source>利用率</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>所需h0(m)</source>
        <translation>h0 required (m)</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>%1（控制）</source>
        <translation>%1 (governs)</translation>
    </message>
</context>
<context>
    <name>CEditionInputs</name>
    <message>
        <source>计算规范</source>
        <translation>Design code</translation>
    </message>
    <message>
        <source>原算法 JGJ 94-94</source>
        <translation>Legacy JGJ 94-94</translation>
    </message>
    <message>
        <source>JGJ 94-2008</source>
        <translation>JGJ 94-2008</translation>
    </message>
    <message>
        <source>JGJ 94-2008：柱底荷载设计值与钢筋</source>
        <translation>JGJ 94-2008: design loads at the column base, bars</translation>
    </message>
    <message>
        <source>F(kN)</source>
        <translation>F (kN)</translation>
    </message>
    <message>
        <source>柱底竖向力设计值F</source>
        <translation>Vertical design force F</translation>
    </message>
    <message>
        <source>Mx(kN·m)</source>
        <translation>Mx (kN·m)</translation>
    </message>
    <message>
        <source>弯矩Mx</source>
        <translation>Moment Mx</translation>
    </message>
    <message>
        <source>My(kN·m)</source>
        <translation>My (kN·m)</translation>
    </message>
    <message>
        <source>弯矩My</source>
        <translation>Moment My</translation>
    </message>
    <message>
        <source>钢筋牌号</source>
        <translation>Bar grade</translation>
    </message>
    <message>
        <source>as(m)</source>
        <translation>as (m)</translation>
    </message>
    <message>
        <source>钢筋合力点至承台底的距离as</source>
        <translation>Bar centroid to cap bottom as</translation>
    </message>
    <message>
        <source>钢筋合力点至承台底的距离</source>
        <translation>bar centroid to cap bottom</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>使用说明</source>
        <translation>User guide</translation>
    </message>
</context>
<context>
    <name>CKelmoraDoc</name>
    <message>
        <source>无法写入结果文件“%1”：%2。本次计算结果未存盘。</source>
        <translation>Cannot write to the results file “%1”: %2. This result was not saved.</translation>
    </message>
    <message>
        <source>已存盘：第%1行，文件“%2”</source>
        <translation>Saved: row %1 of “%2”</translation>
    </message>
    <message>
        <source>文件“%1”已有%2行计算结果。清空并重新开始？</source>
        <translation>The file “%1” already holds %2 rows of results. Empty it and start again?</translation>
    </message>
    <message>
        <source>文件“%1”已有内容，不是承台计算的结果文件。清空并重新开始？</source>
        <translation>The file “%1” holds other text and is not a results file of this program. Empty it and start again?</translation>
    </message>
    <message>
        <source>关闭结果文件“%1”时出错：%2。</source>
        <translation>Closing the results file “%1” failed: %2.</translation>
    </message>
    <message>
        <source>无法打开或创建结果文件“%1”：%2。</source>
        <translation>Cannot open or create the results file “%1”: %2.</translation>
    </message>
    <message>
        <source>无法写入结果文件“%1”的表头：%2。结果文件未打开。</source>
        <translation>Cannot write the header of the results file “%1”: %2. No results file is open.</translation>
    </message>
    <message>
        <source>无法续写结果文件“%1”：%2。结果文件未打开。</source>
        <translation>Cannot continue the results file “%1”: %2. No results file is open.</translation>
    </message>
    <message>
        <source>未给定文件名，请选择菜单“文件”</source>
        <translation>No results file is open; choose one in the File menu.</translation>
    </message>
    <message>
        <source>按JGJ 94-2008的计算结果不写入结果文件：结果文件的行只记原算法（JGJ 94-94）的结果。请用“导出计算书”保存本次计算。</source>
        <translation>Results to JGJ 94-2008 are not written to the results file: its rows hold legacy (JGJ 94-94) results only. Keep this calculation with “Export calculation sheet”.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>无标题</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>结果文件：无</source>
        <translation>Results file: none</translation>
    </message>
    <message>
        <source>结果文件：%1</source>
        <translation>Results file: %1</translation>
    </message>
</context>
<context>
    <name>CModalDialog</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>请用小数点“.”，不要用逗号“,”。</source>
        <translation>Please use a point “.” as the decimal mark, not a comma “,”.</translation>
    </message>
    <message>
        <source>请输入一个数字。</source>
        <translation>Please enter a number.</translation>
    </message>
</context>
<context>
    <name>COutputCommands</name>
    <message>
        <source>导出计算书</source>
        <translation>Export calculation sheet</translation>
    </message>
    <message>
        <source>打印计算书</source>
        <translation>Print calculation sheet</translation>
    </message>
    <message>
        <source>无法打印计算书：打印机未能开始打印。</source>
        <translation>Cannot print the calculation sheet: the printer did not start.</translation>
    </message>
    <message>
        <source>导出平面图</source>
        <translation>Export plan</translation>
    </message>
    <message>
        <source>请先进行冲切、剪切、配筋计算。</source>
        <translation>Run the calculation first.</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CProjectAutosave</name>
    <message>
        <source>无法自动保存工程到“%1”：%2</source>
        <translation>Cannot autosave the project to “%1”: %2</translation>
    </message>
    <message>
        <source>已自动保存（%1）</source>
        <translation>Autosaved (%1)</translation>
    </message>
    <message>
        <source>无标题</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>工程“%1”有未保存的修改，于 %2 自动保存，程序未能正常退出。是否恢复这些修改？

丢弃：删除这些修改。以后再说：保留它们，下次启动时再问。</source>
        <translation>The project “%1” has unsaved changes, autosaved at %2; the program did not end normally. Recover these changes?

Discard: delete these changes. Later: keep them and ask again at the next start.</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>以后再说</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>无法自动保存工程：其文件夹中不能建立锁文件</source>
        <translation>Cannot autosave the project: its folder takes no lock file</translation>
    </message>
    <message>
        <source>无法恢复自动保存的工程“%1”：%2。该文件留在原处。</source>
        <translation>Cannot recover the autosaved project “%1”: %2. The file stays where it is.</translation>
    </message>
</context>
<context>
    <name>CProjectDocument</name>
    <message>
        <source>无标题</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>CProjectFileCommands</name>
    <message>
        <source>工程“%1”有未保存的修改。是否先保存？</source>
        <translation>The project “%1” has unsaved changes. Save them first?</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>无法打开工程文件“%1”：%2</source>
        <translation>Cannot open the project file “%1”: %2</translation>
    </message>
    <message>
        <source>工程另存为</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>无法保存工程文件“%1”：%2。工程未保存。</source>
        <translation>Cannot save the project file “%1”: %2. The project was not saved.</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>承台计算工程 (*.kelmora)</source>
        <translation>Pile Cap Design projects (*.kelmora)</translation>
    </message>
    <message>
        <source>工程.kelmora</source>
        <translation>project.kelmora</translation>
    </message>
    <message>
        <source>工程中下列承台超出了能建造的承台的限制，不予计算；请选中这些承台逐一修改：
%1</source>
        <translation>These caps of the project are beyond the limits of a cap that can be built and are not calculated; select each of them and correct it:
%1</translation>
    </message>
    <message>
        <source>（只读）</source>
        <translation> (read-only)</translation>
    </message>
    <message>
        <source>工程“%1”已在另一个窗口（%2）中打开。两个窗口各自保存同一个文件，会互相覆盖对方的修改。

只读打开：可以查看和修改，但只能另存为其他文件。
打开副本：作为未命名的新工程打开。</source>
        <translation>The project “%1” is open in another window (%2). Two windows saving one file overwrite each other’s changes.

Open read-only: view and edit it, but save it only under another name.
Open a copy: open it as a new, untitled project.</translation>
    </message>
    <message>
        <source>只读打开</source>
        <translation>Open read-only</translation>
    </message>
    <message>
        <source>打开副本</source>
        <translation>Open a copy</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>工程“%1”已在另一个窗口（%2）中打开。恢复的修改以只读方式打开：请用“工程另存为...”保存到另一个文件。</source>
        <translation>The project “%1” is open in another window (%2). The recovered changes are open read-only: save them to another file with “Save project as...”.</translation>
    </message>
    <message>
        <source>%1-副本.kelmora</source>
        <translation>%1-copy.kelmora</translation>
    </message>
    <message>
        <source>工程文件“%1”在本窗口读入之后已被改写（另一个窗口或程序保存了它）。保存会覆盖那个版本。</source>
        <translation>The project file “%1” was written after this window read it (another window or program saved it). Saving would overwrite that version.</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>覆盖它</source>
        <translation>Overwrite it</translation>
    </message>
    <message>
        <source>保留文件中的版本</source>
        <translation>Keep the file’s version</translation>
    </message>
    <message>
        <source>工程文件“%1”已在另一个窗口（%2）中打开，保存到这里会覆盖那里的修改。请另存为其他文件。</source>
        <translation>The project file “%1” is open in another window (%2); saving here would overwrite the changes there. Save it under another name.</translation>
    </message>
    <message>
        <source>工程已保存到“%1”，但系统未能确认它已写入磁盘：%2。断电或系统故障时这次保存可能丢失；请检查磁盘后再保存一次。</source>
        <translation>The project was saved to “%1”, but the system could not confirm that it is on the disk: %2. A power cut or a system failure may still lose this save; check the disk and save again.</translation>
    </message>
    <message>
        <source>已保存“%1”；文件名太长，无法另存上一版本（文件名~），未保留备份。</source>
        <translation>Saved “%1”; its name is too long for a backup (name~), so no previous version was kept.</translation>
    </message>
    <message>
        <source>已保存“%1”。</source>
        <translation>Saved “%1”.</translation>
    </message>
</context>
<context>
    <name>CProjectOpenLock</name>
    <message>
        <source>进程 %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source>主机 %1 上的进程 %2</source>
        <translation>process %2 on %1</translation>
    </message>
</context>
<context>
    <name>CProjectOutputs</name>
    <message>
        <source>工程中还没有承台。请先在承台列表中添加承台。</source>
        <translation>The project has no caps yet. Add a cap in the cap list first.</translation>
    </message>
    <message>
        <source>导出承台表</source>
        <translation>Export the cap schedule</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>导出计算书册</source>
        <translation>Export the calculation book</translation>
    </message>
    <message>
        <source>打印计算书册</source>
        <translation>Print the calculation book</translation>
    </message>
    <message>
        <source>无法打印计算书册：打印机未能开始打印。</source>
        <translation>Cannot print the calculation book: the printer did not start printing.</translation>
    </message>
    <message>
        <source>导出工程平面图</source>
        <translation>Export the project drawing</translation>
    </message>
    <message>
        <source>DXF图形 (*.dxf)</source>
        <translation>DXF drawings (*.dxf)</translation>
    </message>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>Cannot write the file “%1”: %2</translation>
    </message>
</context>
<context>
    <name>CProjectShell</name>
    <message>
        <source>撤销 %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做 %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>CScheduleWindow</name>
    <message>
        <source>承台表 - %1</source>
        <translation>Cap schedule - %1</translation>
    </message>
    <message>
        <source>导出CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>导出PDF...</source>
        <translation>Export PDF...</translation>
    </message>
</context>
<context>
    <name>CalculationSheet</name>
    <message>
        <source>一二三四五六七八九</source>
        <translation>123456789</translation>
    </message>
    <message>
        <source>%1、</source>
        <translation>%1. </translation>
    </message>
    <message>
        <source>桩承台计算书</source>
        <translation>Pile cap calculation sheet</translation>
    </message>
    <message>
        <source>程序：%1</source>
        <translation>Program: %1</translation>
    </message>
    <message>
        <source>日期：%1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>底部角桩 Nl ≤ β11(2c1 + a11)βhp·tan(θ1/2)·ft·h0，顶部角桩 Nl ≤ β12(2c2 + a12)βhp·tan(θ2/2)·ft·h0，β = 0.56/(λ + 0.2)，λ = a/h0（0.25～1.0）。</source>
        <translation>Bottom corner piles Nl ≤ β11(2c1 + a11)βhp·tan(θ1/2)·ft·h0, top corner pile Nl ≤ β12(2c2 + a12)βhp·tan(θ2/2)·ft·h0, β = 0.56/(λ + 0.2), λ = a/h0 (0.25 to 1.0). </translation>
    </message>
    <message>
        <source>Nl ≤ [β1x(c2 + a1y/2) + β1y(c1 + a1x/2)]βhp·ft·h0，β1 = 0.56/(λ1 + 0.2)，λ1 = a1/h0（0.25～1.0）。</source>
        <translation>Nl ≤ [β1x(c2 + a1y/2) + β1y(c1 + a1x/2)]βhp·ft·h0, β1 = 0.56/(λ1 + 0.2), λ1 = a1/h0 (0.25 to 1.0). </translation>
    </message>
    <message>
        <source>Fl = F − ΣNi（冲切锥体内各桩），Fl ≤ 2[β0x(bc + a0y) + β0y(hc + a0x)]βhp·ft·h0，hc = b（沿 x），bc = h（沿 y），β0 = 0.84/(λ0 + 0.2)，λ0 = a0/h0（0.25～1.0）。</source>
        <translation>Fl = F − ΣNi (the piles within the punching cone), Fl ≤ 2[β0x(bc + a0y) + β0y(hc + a0x)]βhp·ft·h0, hc = b (along x), bc = h (along y), β0 = 0.84/(λ0 + 0.2), λ0 = a0/h0 (0.25 to 1.0). </translation>
    </message>
    <message>
        <source>M ≤ fy·As·z，z = αd(h0 − 0.5x)，αd = 0.80 + 0.04l0/h，l0 &lt; h 时 z = 0.6l0；α1·fc·b·x = fy·As，x &lt; 0.2h0 时取 0.2h0，x ≤ ξb·h0（GB 50010 G.0.2、6.2）。</source>
        <translation>M ≤ fy·As·z, z = αd(h0 − 0.5x), αd = 0.80 + 0.04l0/h, z = 0.6l0 where l0 &lt; h; α1·fc·b·x = fy·As, x taken as 0.2h0 where x &lt; 0.2h0, x ≤ ξb·h0 (GB 50010 G.0.2, 6.2). </translation>
    </message>
    <message>
        <source>V ≤ (10 + l0/h)βc·fc·b·h0/60（hw/b ≤ 4；hw/b ≥ 6 时为 7 + l0/h，其间内插；l0 &lt; 2h 时取 2h，G.0.3），V ≤ 1.75/(λ + 1)·ft·b·h0 + (l0/h − 2)/3·fyv·ρsv·b·h0 + (5 − l0/h)/6·fyh·ρsh·b·h0（l0/h &lt; 2 时取 2；l0/h ≤ 2 时 λ = 0.25，否则 λ = a/h0，取 0.42l0/h − 0.58 ～ 0.92l0/h − 1.58，G.0.4-2）。</source>
        <translation>V ≤ (10 + l0/h)βc·fc·b·h0/60 (hw/b ≤ 4; 7 + l0/h where hw/b ≥ 6, interpolated between; l0 taken as 2h where l0 &lt; 2h, G.0.3), V ≤ 1.75/(λ + 1)·ft·b·h0 + (l0/h − 2)/3·fyv·ρsv·b·h0 + (5 − l0/h)/6·fyh·ρsh·b·h0 (l0/h taken as 2 where below 2; λ = 0.25 where l0/h ≤ 2, else λ = a/h0 within 0.42l0/h − 0.58 to 0.92l0/h − 1.58, G.0.4-2). </translation>
    </message>
    <message>
        <source>V ≤ βhs·α·ft·b0·h0，α = 1.75/(λ + 1)，λ = a/h0（0.25～3），βhs = (800/h0)^(1/4)（h0 取 800～2000 mm）。</source>
        <translation>V ≤ βhs·α·ft·b0·h0, α = 1.75/(λ + 1), λ = a/h0 (0.25 to 3), βhs = (800/h0)^(1/4) (h0 taken within 800 to 2000 mm). </translation>
    </message>
    <message>
        <source>规范：《建筑桩基技术规范》JGJ 94-2008</source>
        <translation>Code: Technical Code for Building Pile Foundations JGJ 94-2008</translation>
    </message>
    <message>
        <source>桩型：%1</source>
        <translation>Piles: %1</translation>
    </message>
    <message>
        <source>圆桩</source>
        <translation>round</translation>
    </message>
    <message>
        <source>方桩</source>
        <translation>square</translation>
    </message>
    <message>
        <source>承台形式：%1（%2）</source>
        <translation>Cap form: %1 (%2)</translation>
    </message>
    <message>
        <source>混凝土：%1，fc = %2 kN/m²，ft = %3 kN/m²（GB 50010-2010）</source>
        <translation>Concrete: %1, fc = %2 kN/m², ft = %3 kN/m² (GB 50010-2010)</translation>
    </message>
    <message>
        <source>钢筋：%1，fy = %2 N/mm²</source>
        <translation>Bars: %1, fy = %2 N/mm²</translation>
    </message>
    <message>
        <source>桩径 d = %1 m</source>
        <translation>Pile diameter d = %1 m</translation>
    </message>
    <message>
        <source>桩边长 d = %1 m</source>
        <translation>Pile side d = %1 m</translation>
    </message>
    <message>
        <source>等效方桩边长 a = %1 m（0.8d）</source>
        <translation>Equivalent square pile a = %1 m (0.8d)</translation>
    </message>
    <message>
        <source>等效方桩边长 a = %1 m（d）</source>
        <translation>Equivalent square pile a = %1 m (d)</translation>
    </message>
    <message>
        <source>桩距 D/d = %1，D = %2 m</source>
        <translation>Spacing D/d = %1, D = %2 m</translation>
    </message>
    <message>
        <source>桩心至承台边 c/d = %1，c = %2 m</source>
        <translation>Pile centre to edge c/d = %1, c = %2 m</translation>
    </message>
    <message>
        <source>柱截面 b × h = %1 m × %2 m</source>
        <translation>Column b × h = %1 m × %2 m</translation>
    </message>
    <message>
        <source>钢筋合力点至承台底 as = %1 m</source>
        <translation>Bar centroid to cap bottom as = %1 m</translation>
    </message>
    <message>
        <source>柱底竖向力设计值 F = %1 kN</source>
        <translation>Column vertical force F = %1 kN</translation>
    </message>
    <message>
        <source>弯矩设计值 Mx = %1 kN·m，My = %2 kN·m</source>
        <translation>Design moments Mx = %1 kN·m, My = %2 kN·m</translation>
    </message>
    <message>
        <source>桩顶净反力（5.1.1）</source>
        <translation>Net pile reactions (5.1.1)</translation>
    </message>
    <message>
        <source>N%1 = %2 kN</source>
        <translation>N%1 = %2 kN</translation>
    </message>
    <message>
        <source>（x = %1 m，y = %2 m）</source>
        <translation> (x = %1 m, y = %2 m)</translation>
    </message>
    <message>
        <source>承台有效高度 h0</source>
        <translation>Effective depth h0</translation>
    </message>
    <message>
        <source>%1所需 h0 = %2</source>
        <translation>%1: h0 required = %2</translation>
    </message>
    <message>
        <source>%1：不需验算</source>
        <translation>%1: not required</translation>
    </message>
    <message>
        <source>承台厚度 h = %1</source>
        <translation>Cap thickness h = %1</translation>
    </message>
    <message>
        <source>控制：%1</source>
        <translation>Governed by: %1</translation>
    </message>
    <message>
        <source>选用 h0 = %1 时的承载力</source>
        <translation>Capacities at h0 = %1</translation>
    </message>
    <message>
        <source>验算项目</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>承载力</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>作用力</source>
        <translation>Demand</translation>
    </message>
    <message>
        <source>利用率</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>计算条件</source>
        <translation>Design inputs</translation>
    </message>
    <message>
        <source>承台平面图 1:%1（尺寸单位：mm）</source>
        <translation>Cap plan 1:%1 (dimensions in mm)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>最小配筋（4.2.3，0.15%）：Asx,min = %1 mm²，Asy,min = %2 mm²</source>
        <translation>Least bars (4.2.3, 0.15%): Asx,min = %1 mm², Asy,min = %2 mm²</translation>
    </message>
    <message>
        <source>最小配筋：Asx,min = %1 mm²（ρmin = %2%，GB 50010 %3，且不小于 4.2.3 的 0.15%），Asy,min = %4 mm²（4.2.3，0.15%）</source>
        <translation>Least bars: Asx,min = %1 mm² (ρmin = %2%, GB 50010 %3, and not below the 0.15% of 4.2.3), Asy,min = %4 mm² (4.2.3, 0.15%)</translation>
    </message>
    <message>
        <source>8.5.1、G.0.13</source>
        <translation>8.5.1, G.0.13</translation>
    </message>
    <message>
        <source>受弯（5.9.2）：%1</source>
        <translation>Bending (5.9.2): %1</translation>
    </message>
    <message>
        <source>两桩承台为深受弯构件（l0/h = %1 &lt; 5）：Asx 按 GB 50010 G.0.2 的内力臂 z 计算，见“深受弯构件受弯”</source>
        <translation>The two-pile cap is a deep flexural member (l0/h = %1 &lt; 5): Asx with the lever arm z of GB 50010 G.0.2, see “Deep-beam bending”</translation>
    </message>
    <message>
        <source>柱边弯矩 Mx = %1 kN·m（配 y 向钢筋），My = %2 kN·m（配 x 向钢筋）</source>
        <translation>Moments at the column faces Mx = %1 kN·m (bars along y), My = %2 kN·m (bars along x)</translation>
    </message>
    <message>
        <source>Asx = %1 mm²（As = M / (fy z)），Asy = %2 mm²（As = M / (0.9 fy h0)）</source>
        <translation>Asx = %1 mm² (As = M / (fy z)), Asy = %2 mm² (As = M / (0.9 fy h0))</translation>
    </message>
    <message>
        <source>Asx = %1 mm²，Asy = %2 mm²（As = M / (0.9 fy h0)）</source>
        <translation>Asx = %1 mm², Asy = %2 mm² (As = M / (0.9 fy h0))</translation>
    </message>
    <message>
        <source>受拉桩使柱边截面承台顶面受拉：受拉桩的柱边弯矩 Mx,top = %1 kN·m，My,top = %2 kN·m；顶部钢筋 Asx,top = %3 mm²，Asy,top = %4 mm²（As = M / (0.9 fy h0)，顶部钢筋合力点至承台顶面的距离取 as）</source>
        <translation>Piles in tension put the cap&apos;s top in tension at the column faces: their moments Mx,top = %1 kN·m, My,top = %2 kN·m; top bars Asx,top = %3 mm², Asy,top = %4 mm² (As = M / (0.9 fy h0), the top bars&apos; centroid taken as from the cap&apos;s top)</translation>
    </message>
    <message>
        <source>承台厚度 h = %1 m（h0 + as，向上取 50 mm 的倍数，且不小于 300 mm，4.2.1）</source>
        <translation>Cap thickness h = %1 m (h0 + as, rounded up to a multiple of 50 mm, at least 300 mm, 4.2.1)</translation>
    </message>
    <message>
        <source>承台底部配筋</source>
        <translation>Bottom bars</translation>
    </message>
    <message>
        <source>计算依据：《建筑桩基技术规范》JGJ 94-2008：桩顶反力 5.1.1（不计承台及其上土重），受弯 5.9.2，受柱冲切 5.9.7，角桩冲切 5.9.8，受剪 5.9.10，构造 4.2.1、4.2.3；材料强度按《混凝土结构设计规范》GB 50010-2010；两桩承台 l0/h &lt; 5 时按该规范附录 G 的深受弯构件计算受弯、受剪（5.9.7、4.2.3）。F、Mx、My 为柱底（承台顶面）荷载效应基本组合的设计值。每项验算的所需 h0 以 1 mm 为单位求得：满足该项的最小有效高度，少 1 mm 即不满足；控制高度为各项验算都满足的最小有效高度，即所需 h0 中的最大值（两桩承台的受剪、受弯各为一项要求，所需 h0 为从该深度起更厚的承台都满足的最小值）。</source>
        <translation>Basis: Technical Code for Building Pile Foundations JGJ 94-2008: pile reactions 5.1.1 (the weight of the cap and the soil on it not counted), bending 5.9.2, column punching 5.9.7, corner-pile punching 5.9.8, shear 5.9.10, detailing 4.2.1, 4.2.3; material strengths by the Code for Design of Concrete Structures GB 50010-2010; a two-pile cap with l0/h &lt; 5 as a deep flexural member of its Appendix G in bending and shear (5.9.7, 4.2.3). F, Mx and My are the design values of the basic combination at the column base (the cap&apos;s top). Each check&apos;s required h0 is found in steps of 1 mm: the least effective depth at which it holds, 1 mm less fails; the governing depth is the least at which every check holds, the largest required h0 (on the two-pile cap its shear and its bending are one requirement each, whose required h0 is the least from which every thicker cap holds).</translation>
    </message>
    <message>
        <source>混凝土：%1，ft = %2 kN/m²，fc = %3 kN/m²</source>
        <translation>Concrete: %1, ft = %2 kN/m², fc = %3 kN/m²</translation>
    </message>
    <message>
        <source>单桩承载力设计值 R = %1 kN</source>
        <translation>Design force per pile R = %1 kN</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>R / 承载力</source>
        <translation>R / capacity</translation>
    </message>
    <message>
        <source>Asx = %1（底边钢筋，沿三角形底边）</source>
        <translation>Asx = %1 (base bars, along the triangle&apos;s base)</translation>
    </message>
    <message>
        <source>Asy = %1（腰边钢筋，沿两腰各）</source>
        <translation>Asy = %1 (waist bars, along each waist)</translation>
    </message>
    <message>
        <source>Asx = %1（x 向钢筋，沿柱宽 b 方向）</source>
        <translation>Asx = %1 (bars along x, the column width b)</translation>
    </message>
    <message>
        <source>Asy = %1（y 向钢筋，沿柱高 h 方向）</source>
        <translation>Asy = %1 (bars along y, the column height h)</translation>
    </message>
    <message>
        <source>计算依据：承台的角桩冲切、整体冲切和剪切按原《建筑桩基技术规范》JGJ 94-94 的公式计算；受力钢筋为 II 级钢筋（fy = 310 N/mm²），As = M / (0.9 fy h0)。所需 h0 由迭代求得（承载力与 R 相差小于 3%）并截至毫米，故在所需 h0 处 R / 承载力可略大于 1；在所需 h0 及以上时结论记为“满足（在求解精度内）”，只有低于所需 h0 时才记为“不满足”。</source>
        <translation>Basis: corner-pile punching, column punching and shear by the formulas of the former Technical Code for Building Pile Foundations JGJ 94-94; grade II bars (fy = 310 N/mm²), As = M / (0.9 fy h0). The required h0 is found by iteration (capacity within 3% of R) and cut to whole millimetres, so at the required h0 itself R / capacity may read slightly above 1; at or above the required h0 the verdict reads “Holds (within the solver’s tolerance)”, and only below it “Fails”.</translation>
    </message>
    <message>
        <source>x 向钢筋</source>
        <translation>Bars along x</translation>
    </message>
    <message>
        <source>y 向钢筋</source>
        <translation>Bars along y</translation>
    </message>
    <message>
        <source>底边板带钢筋</source>
        <translation>Base band bars</translation>
    </message>
    <message>
        <source>左腰板带钢筋</source>
        <translation>Left waist band bars</translation>
    </message>
    <message>
        <source>顶部 x 向钢筋（受拉桩）</source>
        <translation>Top bars along x (piles in tension)</translation>
    </message>
    <message>
        <source>顶部 y 向钢筋（受拉桩）</source>
        <translation>Top bars along y (piles in tension)</translation>
    </message>
    <message>
        <source>右腰板带钢筋</source>
        <translation>Right waist band bars</translation>
    </message>
    <message>
        <source>；%1</source>
        <translation>; %1</translation>
    </message>
    <message>
        <source>无法选配钢筋</source>
        <translation>no bars can be chosen</translation>
    </message>
    <message>
        <source>无合适配筋：超过 %1 所能提供的面积</source>
        <translation>no bars fit: beyond what %1 provides</translation>
    </message>
    <message>
        <source>选用 %1，实配 As = %2</source>
        <translation>%1 chosen, As provided = %2</translation>
    </message>
    <message>
        <source>，配筋率 %1%</source>
        <translation>, ratio %1%</translation>
    </message>
    <message>
        <source>%1：所需 As = %2</source>
        <translation>%1: As required = %2</translation>
    </message>
    <message>
        <source>，最小 As = %1</source>
        <translation>, least As = %1</translation>
    </message>
    <message>
        <source>%1（GB 50010 G.0.10、G.0.12）：最小 %2 = %3；</source>
        <translation>%1 (GB 50010 G.0.10, G.0.12): least %2 = %3; </translation>
    </message>
    <message>
        <source>选用双排 %1（每侧一排），%2 = %3</source>
        <translation>%1 in each face chosen, %2 = %3</translation>
    </message>
    <message>
        <source>无合适配筋：超过双排 %1 所能提供的面积</source>
        <translation>no bars fit: beyond what %1 in each face provides</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>控制高度 h0 = %1（%2）</source>
        <translation>Governing h0 = %1 (%2)</translation>
    </message>
    <message>
        <source>控制高度 h0 = —（有一项验算无解）</source>
        <translation>Governing h0 = — (a check has no solution)</translation>
    </message>
    <message>
        <source>选用 h0 = %1</source>
        <translation>Selected h0 = %1</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>每腰%1</source>
        <translation>each waist: %1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>水平分布钢筋</source>
        <translation>Horizontal distributed bars</translation>
    </message>
    <message>
        <source>竖向分布钢筋</source>
        <translation>Vertical distributed bars</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>工程名称：%1</source>
        <translation>Project: %1</translation>
    </message>
    <message>
        <source>子项/编号：%1</source>
        <translation>Part/No.: %1</translation>
    </message>
    <message>
        <source>承台：%1</source>
        <translation>Cap: %1</translation>
    </message>
    <message>
        <source>数量：%1</source>
        <translation>Count: %1</translation>
    </message>
    <message>
        <source>设计：%1</source>
        <translation>Designed: %1</translation>
    </message>
    <message>
        <source>校对：%1</source>
        <translation>Checked: %1</translation>
    </message>
    <message>
        <source>审核：%1</source>
        <translation>Approved: %1</translation>
    </message>
    <message>
        <source>第 %1 页 共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>按荷载组合计算时（3.1.7）：标准组合的桩顶竖向力计入承台及其上土重 Gk（5.1.1），按 5.2.1 验算，地震组合取 1.25R、1.5R；单桩抗拔、水平承载力按输入的特征值验算，不因地震作用提高；承台各项验算取各基本组合中的控制组合，地震组合的承载力除以 γRE（5.9.16：受冲切、受剪 0.85，受弯 0.75），以承台底的弯矩（承台顶弯矩加水平力乘承台厚度）计算。</source>
        <translation> From the load combinations (3.1.7): the pile forces of a standard combination include the weight of the cap and the soil on it, Gk (5.1.1), checked by 5.2.1, with seismic action against 1.25R and 1.5R; the uplift and horizontal capacities of one pile are the characteristic values given, not raised for seismic action; each cap check is that of the governing basic combination, with seismic action the capacities over γRE (5.9.16: 0.85 punching and shear, 0.75 bending), with the moments at the cap bottom (the cap-top moment plus the horizontal force times the cap thickness).</translation>
    </message>
    <message>
        <source>未给出</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>组合 %1（%2）</source>
        <translation>combination %1 (%2)</translation>
    </message>
    <message>
        <source>组合 %1（%2）：承台底 Mxk = %3 kN·m，Myk = %4 kN·m，(Fk + Gk)/n = %5 kN</source>
        <translation>Combination %1 (%2): at the cap bottom Mxk = %3 kN·m, Myk = %4 kN·m, (Fk + Gk)/n = %5 kN</translation>
    </message>
    <message>
        <source>N%1k = %2 kN</source>
        <translation>N%1k = %2 kN</translation>
    </message>
    <message>
        <source>桩基竖向承载力验算</source>
        <translation>Vertical bearing of the piles</translation>
    </message>
    <message>
        <source>承台及其上土重 Gk = A·[γ·dw + (γ − 10)·(d − dw)] = %1 kN（5.1.1，地下水位以下扣除水的重度）</source>
        <translation>Weight of the cap and the soil on it Gk = A·[γ·dw + (γ − 10)·(d − dw)] = %1 kN (5.1.1, the water&apos;s weight taken off below the groundwater)</translation>
    </message>
    <message>
        <source>承台底埋深未给出，未计算承台及其上土重 Gk。</source>
        <translation>The depth of the cap bottom is not given: the weight of the cap and the soil on it, Gk, is not worked out.</translation>
    </message>
    <message>
        <source>组合 %1（%2）：F = %3 kN，Mx = %4 kN·m，My = %5 kN·m，Hx = %6 kN，Hy = %7 kN</source>
        <translation>Combination %1 (%2): F = %3 kN, Mx = %4 kN·m, My = %5 kN·m, Hx = %6 kN, Hy = %7 kN</translation>
    </message>
    <message>
        <source>水平力 Hx = %1 kN，Hy = %2 kN（承台顶面）</source>
        <translation>Horizontal forces Hx = %1 kN, Hy = %2 kN (at the cap top)</translation>
    </message>
    <message>
        <source>承台底埋深 d = %1，平均重度 γ = %2 kN/m³，地下水位 dw = %3</source>
        <translation>Cap bottom below the ground d = %1, mean unit weight γ = %2 kN/m³, groundwater dw = %3</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>单桩竖向承载力特征值 Ra = %1，抗拔承载力 %2，水平承载力 %3</source>
        <translation>Characteristic capacity of one pile Ra = %1, uplift capacity %2, horizontal capacity %3</translation>
    </message>
    <message>
        <source>柱混凝土：%1</source>
        <translation>Column concrete: %1</translation>
    </message>
    <message>
        <source>柱下局部受压</source>
        <translation>Local compression under the column</translation>
    </message>
    <message>
        <source>图中桩号即各项验算所称的桩号；x、y 自柱中心量起，x 向右、y 向上为正；正 Mx 使 y &gt; 0 一侧的桩反力增大，正 My 使 x &gt; 0 一侧的桩反力增大。</source>
        <translation>The piles are numbered as the checks name them; x and y are measured from the column centre, x positive to the right and y upwards; a positive Mx increases the reactions of the piles at y &gt; 0, a positive My those of the piles at x &gt; 0.</translation>
    </message>
    <message>
        <source>板带弯矩：底边板带 M = %1 kN·m（配底边钢筋 Asx），每条腰边板带 M = %2 kN·m（配腰边钢筋 Asy）</source>
        <translation>Strip moments: the base strip M = %1 kN·m (for its bars Asx), each waist strip M = %2 kN·m (for its bars Asy)</translation>
    </message>
    <message>
        <source>控制高度 h0 = %1（无验算控制，承台取最小厚度300 mm，4.2.1）</source>
        <translation>Governing h0 = %1 (no check governs: the cap takes its least thickness, 300 mm, 4.2.1)</translation>
    </message>
</context>
<context>
    <name>CapForm</name>
    <message>
        <source>二桩承台</source>
        <translation>2 piles</translation>
    </message>
    <message>
        <source>三桩承台</source>
        <translation>3 piles</translation>
    </message>
    <message>
        <source>四桩承台</source>
        <translation>4 piles</translation>
    </message>
    <message>
        <source>五桩承台</source>
        <translation>5 piles</translation>
    </message>
    <message>
        <source>六桩承台</source>
        <translation>6 piles</translation>
    </message>
    <message>
        <source>六、七桩承台</source>
        <translation>6 or 7 piles</translation>
    </message>
    <message>
        <source>八桩承台</source>
        <translation>8 piles</translation>
    </message>
    <message>
        <source>八、九桩承台</source>
        <translation>8 or 9 piles</translation>
    </message>
    <message>
        <source>十桩承台</source>
        <translation>10 piles</translation>
    </message>
    <message>
        <source>十一桩承台</source>
        <translation>11 piles</translation>
    </message>
    <message>
        <source>十二桩承台</source>
        <translation>12 piles</translation>
    </message>
    <message>
        <source>十四桩承台</source>
        <translation>14 piles</translation>
    </message>
    <message>
        <source>十六桩承台</source>
        <translation>16 piles</translation>
    </message>
    <message>
        <source>七桩承台</source>
        <translation>7 piles</translation>
    </message>
    <message>
        <source>九桩承台</source>
        <translation>9 piles</translation>
    </message>
</context>
<context>
    <name>CapSchedule</name>
    <message>
        <source>无合适钢筋</source>
        <translation>No bars fit</translation>
    </message>
    <message>
        <source>底边 %1</source>
        <translation>base %1</translation>
    </message>
    <message>
        <source>两腰各 %1</source>
        <translation>each waist %1</translation>
    </message>
    <message>
        <source>承台编号</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>桩型</source>
        <translation>Pile type</translation>
    </message>
    <message>
        <source>承台形式</source>
        <translation>Cap form</translation>
    </message>
    <message>
        <source>桩数</source>
        <translation>Piles</translation>
    </message>
    <message>
        <source>混凝土</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <source>荷载</source>
        <translation>Loads</translation>
    </message>
    <message>
        <source>规范</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>计算h0 (m)</source>
        <translation>Governing h0 (m)</translation>
    </message>
    <message>
        <source>选定h0 (m)</source>
        <translation>Chosen h0 (m)</translation>
    </message>
    <message>
        <source>承台厚h (m)</source>
        <translation>Thickness h (m)</translation>
    </message>
    <message>
        <source>x向钢筋</source>
        <translation>Bars along x</translation>
    </message>
    <message>
        <source>y向钢筋</source>
        <translation>Bars along y</translation>
    </message>
    <message>
        <source>最大利用率</source>
        <translation>Largest utilisation</translation>
    </message>
    <message>
        <source>最不利验算</source>
        <translation>Governing check</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>圆桩</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>方桩</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>不予计算：%1</source>
        <translation>Not calculated: %1</translation>
    </message>
    <message>
        <source>承台“%1”：%2</source>
        <translation>Cap “%1”: %2</translation>
    </message>
    <message>
        <source>承台A×B (m)</source>
        <translation>Cap A×B (m)</translation>
    </message>
    <message>
        <source>承台A (m)</source>
        <translation>Cap A (m)</translation>
    </message>
    <message>
        <source>承台B (m)</source>
        <translation>Cap B (m)</translation>
    </message>
    <message>
        <source>柱b (m)</source>
        <translation>Column b (m)</translation>
    </message>
    <message>
        <source>柱h (m)</source>
        <translation>Column h (m)</translation>
    </message>
    <message>
        <source>混凝土量 (m³)</source>
        <translation>Concrete (m³)</translation>
    </message>
    <message>
        <source>钢筋量 (kg)</source>
        <translation>Steel (kg)</translation>
    </message>
    <message>
        <source>混凝土合计 (m³)</source>
        <translation>Concrete, all (m³)</translation>
    </message>
    <message>
        <source>钢筋合计 (kg)</source>
        <translation>Steel, all (kg)</translation>
    </message>
    <message>
        <source>（不含 %1 种承台：%2）</source>
        <translation> (not counting %1 of the rows: %2)</translation>
    </message>
    <message>
        <source>共 %1 种承台，合计 %2 个；混凝土 %3 m³%4，钢筋 %5 kg%6</source>
        <translation>%1 kinds of cap, %2 caps in all; concrete %3 m³%4, steel %5 kg%6</translation>
    </message>
    <message>
        <source>原算法不定承台厚度，或不予计算</source>
        <translation>no cap thickness in the legacy edition, or not calculated</translation>
    </message>
    <message>
        <source>无合适钢筋，或不予计算</source>
        <translation>no bars fit, or not calculated</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <source>承台形式无效，请重新选择承台形式。</source>
        <translation>The cap form is not valid; choose the cap form again.</translation>
    </message>
    <message>
        <source>混凝土等级无效，请重新选择混凝土等级。</source>
        <translation>The concrete grade is not valid; choose the grade again.</translation>
    </message>
    <message>
        <source>桩尺寸d</source>
        <translation>Pile size d</translation>
    </message>
    <message>
        <source>桩距D/桩尺寸d</source>
        <translation>Spacing D/d</translation>
    </message>
    <message>
        <source>桩心至承台边c/桩尺寸d</source>
        <translation>Pile centre to edge c/d</translation>
    </message>
    <message>
        <source>柱宽b</source>
        <translation>Column width b</translation>
    </message>
    <message>
        <source>柱高h</source>
        <translation>Column height h</translation>
    </message>
    <message>
        <source>单桩承载力设计值R</source>
        <translation>Design force per pile R</translation>
    </message>
    <message>
        <source>%1必须为正数。</source>
        <translation>%1 must be a positive number.</translation>
    </message>
    <message>
        <source>角桩冲切</source>
        <translation>Corner-pile punching</translation>
    </message>
    <message>
        <source>整体冲切</source>
        <translation>Column punching</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>%1验算（%2）在%3 m以内的任何有效高度h0都不能满足，请调整桩、承台或柱的尺寸，或核对荷载。</source>
        <translation>%1 (%2): no effective depth h0 up to %3 m holds; change the piles, the cap or the column, or check the loads.</translation>
    </message>
    <message>
        <source>%1验算求不出所需的有效高度h0，请检查输入数据。</source>
        <translation>%1: no effective depth h0 can be found; please check the inputs.</translation>
    </message>
    <message>
        <source>在选定的有效高度h0下无法计算钢筋面积Asx、Asy，请检查输入数据。</source>
        <translation>The bar areas Asx and Asy cannot be computed at the selected depth h0; please check the inputs.</translation>
    </message>
    <message>
        <source>用户选定h0必须是大于0的数。</source>
        <translation>The selected h0 must be a number above 0.</translation>
    </message>
    <message>
        <source>用户选定h0太小，无法计算钢筋面积Asx、Asy。</source>
        <translation>The selected h0 is too small for the bar areas Asx and Asy to be computed.</translation>
    </message>
    <message>
        <source>柱底竖向力设计值F</source>
        <translation>Design axial force at the column base F</translation>
    </message>
    <message>
        <source>弯矩Mx必须为有限的数。</source>
        <translation>The moment Mx must be a finite number.</translation>
    </message>
    <message>
        <source>弯矩My必须为有限的数。</source>
        <translation>The moment My must be a finite number.</translation>
    </message>
    <message>
        <source>钢筋牌号无效，请重新选择钢筋牌号。</source>
        <translation>The bar grade is not valid; choose the bar grade again.</translation>
    </message>
    <message>
        <source>钢筋合力点至承台底的距离as</source>
        <translation>Distance from the bars&apos; centroid to the cap&apos;s underside as</translation>
    </message>
    <message>
        <source>二桩承台的两根桩都在x轴上，不能承受绕x轴的弯矩Mx，请将Mx设为0。</source>
        <translation>Both piles of the two-pile cap stand on the x axis and cannot carry a moment Mx about it; set Mx to 0.</translation>
    </message>
    <message>
        <source>规范版本无效，请重新选择规范版本。</source>
        <translation>The code edition is not valid; choose the edition again.</translation>
    </message>
    <message>
        <source>钢筋牌号“%1”无效，请选择HPB300、HRB335、HRB400或HRB500。</source>
        <translation>The bar grade “%1” is not valid; choose HPB300, HRB335, HRB400 or HRB500.</translation>
    </message>
    <message>
        <source>桩距D/桩尺寸d为%1，不能小于%2：桩距小于桩尺寸时，相邻的桩相互重叠。</source>
        <translation>The spacing D/d is %1 and must be at least %2: at a spacing below the pile size, neighbouring piles overlap.</translation>
    </message>
    <message>
        <source>桩心至承台边c/桩尺寸d为%1，不能小于%2：桩心至承台边的距离小于桩尺寸的一半时，桩伸出承台之外。</source>
        <translation>Pile centre to edge c/d is %1 and must be at least %2: nearer than half the pile size to the cap edge, a pile reaches out of the cap.</translation>
    </message>
    <message>
        <source>柱宽b为%1 m，柱截面超出承台：柱中心至x向较近的承台边为%2 m，b不能大于%3 m。</source>
        <translation>The column width b is %1 m and reaches beyond the cap: the nearer cap edge along x is %2 m from the column centre, so b can be at most %3 m.</translation>
    </message>
    <message>
        <source>柱高h为%1 m，柱截面超出承台：柱中心至y向较近的承台边为%2 m，h不能大于%3 m。</source>
        <translation>The column height h is %1 m and reaches beyond the cap: the nearer cap edge along y is %2 m from the column centre, so h can be at most %3 m.</translation>
    </message>
    <message>
        <source>钢筋合力点至承台底的距离as为%1 m，应在%2～%3 m之间。</source>
        <translation>The bar centroid to cap bottom as is %1 m; it must lie between %2 and %3 m.</translation>
    </message>
    <message>
        <source>深受弯构件受弯</source>
        <translation>Deep-beam bending</translation>
    </message>
    <message>
        <source>深受弯构件受剪</source>
        <translation>Deep-beam shear</translation>
    </message>
    <message>
        <source>%1的值无效。</source>
        <translation>The value of %1 is not valid.</translation>
    </message>
</context>
<context>
    <name>InterfaceWording</name>
    <message>
        <source>中文</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Kelmora</name>
    <message>
        <source>承台计算</source>
        <translation>Pile Cap Design</translation>
    </message>
</context>
<context>
    <name>KelmoraPage</name>
    <message>
        <source>承台计算</source>
        <translation>Pile Cap Design</translation>
    </message>
    <message>
        <source>正在载入计算程序……</source>
        <translation>Loading the calculation program…</translation>
    </message>
    <message>
        <source>计算程序无法载入：</source>
        <translation>The calculation program could not be loaded: </translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>新建...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>下载结果文件</source>
        <translation>Download results file</translation>
    </message>
    <message>
        <source>桩型</source>
        <translation>Piles</translation>
    </message>
    <message>
        <source>圆桩</source>
        <translation>Round piles</translation>
    </message>
    <message>
        <source>方桩</source>
        <translation>Square piles</translation>
    </message>
    <message>
        <source>承台形式及尺寸</source>
        <translation>Cap dimensions</translation>
    </message>
    <message>
        <source>冲切、剪切、配筋计算</source>
        <translation>Run calculation</translation>
    </message>
    <message>
        <source>成批计算...</source>
        <translation>Batch...</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关于承台计算</source>
        <translation>About Pile Cap Design</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>未打开结果文件</source>
        <translation>Results file: none</translation>
    </message>
    <message>
        <source>结果文件：{name}（{rows}行）</source>
        <translation>Results file: {name} ({rows} rows)</translation>
    </message>
    <message>
        <source>承台：{name}（{project}）</source>
        <translation>Cap: {name} ({project})</translation>
    </message>
    <message>
        <source>显示比例</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>结果文件</source>
        <translation>Results file</translation>
    </message>
    <message>
        <source>未打开结果文件。请选择菜单“文件”中的“新建...”或“打开...”。</source>
        <translation>No results file is open; choose New... or Open... in the File menu.</translation>
    </message>
    <message>
        <source>结果文件保存在本浏览器中，刷新或关闭页面不会丢失；用“下载结果文件”存到电脑上打印。</source>
        <translation>Results files are kept in this browser and survive a reload or closing the page; download one to print it.</translation>
    </message>
    <message>
        <source>选择承台形式及尺寸（圆桩）</source>
        <translation>Cap form and dimensions (round piles)</translation>
    </message>
    <message>
        <source>选择承台形式及尺寸（方桩）</source>
        <translation>Cap form and dimensions (square piles)</translation>
    </message>
    <message>
        <source>承台形式</source>
        <translation>Cap form</translation>
    </message>
    <message>
        <source>混凝土</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <source>柱截面尺寸(m)</source>
        <translation>Column (m)</translation>
    </message>
    <message>
        <source>柱宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>柱高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>桩尺寸d(m)</source>
        <translation>Pile d (m)</translation>
    </message>
    <message>
        <source>桩距D/桩尺寸d</source>
        <translation>Spacing D/d</translation>
    </message>
    <message>
        <source>单桩承载力设计值(kN)</source>
        <translation>Design force per pile (kN)</translation>
    </message>
    <message>
        <source>桩心至承台边c/桩尺寸d</source>
        <translation>Pile centre to edge c/d</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>可以现在新建或打开一个结果文件，本次计算结果随即存入。</source>
        <translation>Create or open a results file now, and this result is saved into it.</translation>
    </message>
    <message>
        <source>新建结果文件</source>
        <translation>New results file</translation>
    </message>
    <message>
        <source>打开结果文件</source>
        <translation>Open results file</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>本浏览器中的结果文件</source>
        <translation>Results files in this browser</translation>
    </message>
    <message>
        <source>（还没有）</source>
        <translation>(none yet)</translation>
    </message>
    <message>
        <source>{rows}行</source>
        <translation>{rows} rows</translation>
    </message>
    <message>
        <source>从电脑上打开...</source>
        <translation>Open from the computer...</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>请输入文件名。</source>
        <translation>Please enter a file name.</translation>
    </message>
    <message>
        <source>文件名“{name}”太长（{bytes}字节），下载到电脑时最多{most}字节（一个汉字3字节）。请用短一些的文件名。</source>
        <translation>The file name “{name}” is too long ({bytes} bytes); a file downloaded to the computer can have at most {most} (a Chinese character takes 3). Please choose a shorter name.</translation>
    </message>
    <message>
        <source>本浏览器中已有结果文件“{name}”（{rows}行）。用电脑上的文件替换它？</source>
        <translation>This browser already holds the results file “{name}” ({rows} rows). Replace it by the file from the computer?</translation>
    </message>
    <message>
        <source>删除本浏览器中的结果文件“{name}”（{rows}行）？请先下载需要保留的结果。</source>
        <translation>Delete the results file “{name}” ({rows} rows) from this browser? Download the results you need first.</translation>
    </message>
    <message>
        <source>无法读取文件“{name}”：{reason}。</source>
        <translation>Cannot read the file “{name}”: {reason}.</translation>
    </message>
    <message>
        <source>本浏览器不能保存结果文件（{reason}），结果无法存盘。</source>
        <translation>This browser cannot keep results files ({reason}); results cannot be saved.</translation>
    </message>
    <message>
        <source>成批计算</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>选择一个CSV文件，第一行为 pile,form,grade,d,D_ratio,c_ratio,b,h,R，其后可加 code,F,Mx,My,steel,as（code为2008的行按JGJ 94-2008计算，R留空、给出F），每行一个承台；结果CSV与命令行 kelmora-calc batch 的输出相同。</source>
        <translation>Choose a CSV file whose first line is pile,form,grade,d,D_ratio,c_ratio,b,h,R, then optionally any of code,F,Mx,My,steel,as (a row of code 2008 is designed to JGJ 94-2008, R left empty and F given), one cap a line; the results CSV is what kelmora-calc batch writes.</translation>
    </message>
    <message>
        <source>选择CSV文件...</source>
        <translation>Choose a CSV file...</translation>
    </message>
    <message>
        <source>{input}：{rows}行已计算。</source>
        <translation>{input}: {rows} calculated.</translation>
    </message>
    <message>
        <source>{input}：{rows}行已计算，{left}行已略去：</source>
        <translation>{input}: {rows} calculated, {left} left out:</translation>
    </message>
    <message>
        <source>无法计算{input}：{message}</source>
        <translation>{input} cannot be calculated: {message}</translation>
    </message>
    <message>
        <source>下列各行无法读取：</source>
        <translation>These rows could not be read:</translation>
    </message>
    <message>
        <source>下列各行的输入不能计算：</source>
        <translation>These rows hold inputs the calculation refuses:</translation>
    </message>
    <message>
        <source>第{line}行：{message}</source>
        <translation>Line {line}: {message}</translation>
    </message>
    <message>
        <source>{message}（{lines}）</source>
        <translation>{message} ({lines})</translation>
    </message>
    <message>
        <source>第{lines}行</source>
        <translation>line {lines}</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>，另有{count}行</source>
        <translation> and {count} more</translation>
    </message>
    <message>
        <source>另有{count}行未列出</source>
        <translation>{count} more rows not listed</translation>
    </message>
    <message>
        <source>下载结果CSV</source>
        <translation>Download results CSV</translation>
    </message>
    <message>
        <source>承台计算 {version}（浏览器版）：桩承台冲切、剪切及配筋计算。计算在本浏览器中进行，数据不离开本机。</source>
        <translation>Pile Cap Design {version} (browser edition): punching, shear and bars of reinforced-concrete pile caps. The calculation runs in this browser; no data leaves this computer.</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>计算书...</source>
        <translation>Calculation sheet...</translation>
    </message>
    <message>
        <source>规范</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>JGJ 94-94（单桩承载力R）</source>
        <translation>JGJ 94-94 (force per pile R)</translation>
    </message>
    <message>
        <source>JGJ 94-2008（柱底荷载）</source>
        <translation>JGJ 94-2008 (column loads)</translation>
    </message>
    <message>
        <source>柱底荷载设计值</source>
        <translation>Column design loads</translation>
    </message>
    <message>
        <source>竖向力F(kN)</source>
        <translation>Vertical force F (kN)</translation>
    </message>
    <message>
        <source>弯矩Mx(kN·m)</source>
        <translation>Moment Mx (kN·m)</translation>
    </message>
    <message>
        <source>弯矩My(kN·m)</source>
        <translation>Moment My (kN·m)</translation>
    </message>
    <message>
        <source>钢筋</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>牌号</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>合力点至底as(m)</source>
        <translation>Bars to bottom as (m)</translation>
    </message>
    <message>
        <source>冲切、剪切、配筋计算结果（JGJ 94-2008）</source>
        <translation>Punching, shear and bars (JGJ 94-2008)</translation>
    </message>
    <message>
        <source>验算</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>条文</source>
        <translation>Clause</translation>
    </message>
    <message>
        <source>作用(kN)</source>
        <translation>Demand (kN)</translation>
    </message>
    <message>
        <source>承载力(kN)</source>
        <translation>Capacity (kN)</translation>
    </message>
    <message>
        <source>作用/承载力</source>
        <translation>Demand/capacity</translation>
    </message>
    <message>
        <source>所需h0(m)</source>
        <translation>Required h0 (m)</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>弯矩(kN·m)</source>
        <translation>Moment (kN·m)</translation>
    </message>
    <message>
        <source>计算面积(mm²)</source>
        <translation>Area required (mm²)</translation>
    </message>
    <message>
        <source>最小面积(mm²)</source>
        <translation>Least area (mm²)</translation>
    </message>
    <message>
        <source>配筋（实配面积）</source>
        <translation>Bars (area provided)</translation>
    </message>
    <message>
        <source>依据</source>
        <translation>Decided by</translation>
    </message>
    <message>
        <source>控制验算：{check}，所需h0 = {h0}</source>
        <translation>Governing check: {check}, h0 required = {h0}</translation>
    </message>
    <message>
        <source>有一项验算求不出所需的有效高度h0。</source>
        <translation>A check has no effective depth h0 that holds.</translation>
    </message>
    <message>
        <source>承台厚度 h = h0 + as = {h0} + {as}，取 {h}（50 mm的倍数，不小于300 mm）</source>
        <translation>Cap thickness h = h0 + as = {h0} + {as}, taken as {h} (a multiple of 50 mm, at least 300 mm)</translation>
    </message>
    <message>
        <source>桩顶净反力：{values}</source>
        <translation>Net pile reactions: {values}</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>角桩冲切</source>
        <translation>Corner-pile punching</translation>
    </message>
    <message>
        <source>整体冲切</source>
        <translation>Column punching</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>深受弯构件受弯</source>
        <translation>Deep-beam bending</translation>
    </message>
    <message>
        <source>深受弯构件受剪</source>
        <translation>Deep-beam shear</translation>
    </message>
    <message>
        <source>x向钢筋</source>
        <translation>Bars along x</translation>
    </message>
    <message>
        <source>y向钢筋</source>
        <translation>Bars along y</translation>
    </message>
    <message>
        <source>底边钢筋带</source>
        <translation>Base band</translation>
    </message>
    <message>
        <source>左腰钢筋带</source>
        <translation>Left waist band</translation>
    </message>
    <message>
        <source>右腰钢筋带</source>
        <translation>Right waist band</translation>
    </message>
    <message>
        <source>直径32 mm、间距100 mm的钢筋仍不足，请加大承台</source>
        <translation>32 mm bars at 100 mm are not enough; enlarge the cap</translation>
    </message>
    <message>
        <source>无法配筋</source>
        <translation>no bars can be chosen</translation>
    </message>
    <message>
        <source>{run}：{bars}{basis}</source>
        <translation>{run}: {bars}{basis}</translation>
    </message>
    <message>
        <source>（{basis}）</source>
        <translation> ({basis})</translation>
    </message>
    <message>
        <source>{bars}（{area}）</source>
        <translation>{bars} ({area})</translation>
    </message>
    <message>
        <source>顶部x向钢筋</source>
        <translation>Top bars along x</translation>
    </message>
    <message>
        <source>顶部y向钢筋</source>
        <translation>Top bars along y</translation>
    </message>
    <message>
        <source>水平分布钢筋</source>
        <translation>Horizontal distributed bars</translation>
    </message>
    <message>
        <source>竖向分布钢筋</source>
        <translation>Vertical distributed bars</translation>
    </message>
    <message>
        <source>双排{bars}，配筋率{ratio}</source>
        <translation>{bars} in each face, ratio {ratio}</translation>
    </message>
    <message>
        <source>最小配筋率{minimum}（GB 50010 G.0.12）</source>
        <translation>least ratio {minimum} (GB 50010 G.0.12)</translation>
    </message>
    <message>
        <source>受弯计算</source>
        <translation>bending</translation>
    </message>
    <message>
        <source>最小配筋率</source>
        <translation>least ratio</translation>
    </message>
    <message>
        <source>最小直径、最大间距</source>
        <translation>least diameter, largest spacing</translation>
    </message>
    <message>
        <source>柱截面覆盖桩群，按构造配筋</source>
        <translation>the column covers the pile group: bars by detailing</translation>
    </message>
    <message>
        <source>二桩承台横向钢筋，按构造配筋</source>
        <translation>cross bars of the two-pile cap, by detailing</translation>
    </message>
    <message>
        <source>工程...</source>
        <translation>Project...</translation>
    </message>
    <message>
        <source>工程“{name}”</source>
        <translation>Project “{name}”</translation>
    </message>
    <message>
        <source>工程（未打开）</source>
        <translation>Project (none open)</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>选定h0 (m)</source>
        <translation>Chosen h0 (m)</translation>
    </message>
    <message>
        <source>工程中还没有承台。</source>
        <translation>The project has no caps yet.</translation>
    </message>
    <message>
        <source>承台编号：</source>
        <translation>Cap name:</translation>
    </message>
    <message>
        <source>添加图示承台</source>
        <translation>Add the cap shown</translation>
    </message>
    <message>
        <source>从电脑上打开工程...</source>
        <translation>Open a project from the computer...</translation>
    </message>
    <message>
        <source>下载工程</source>
        <translation>Download project</translation>
    </message>
    <message>
        <source>选用</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>不予计算</source>
        <translation>not calculated</translation>
    </message>
    <message>
        <source>承台“{name}”：{reason}</source>
        <translation>Cap “{name}”: {reason}</translation>
    </message>
    <message>
        <source>下列承台超出了能建造的承台的限制，不予计算；请选用这些承台逐一修改：
{caps}</source>
        <translation>These caps are beyond the limits of a cap that can be built and are not calculated; use each of them and correct it:
{caps}</translation>
    </message>
    <message>
        <source>无法打开工程文件“{name}”：{reason}</source>
        <translation>Cannot open the project file “{name}”: {reason}</translation>
    </message>
    <message>
        <source>承台“{name}”已不在打开的工程中（本页的另一窗口打开了另一个工程），这次的修改未存入工程。</source>
        <translation>The cap “{name}” is no longer in the open project (another window of the page opened another project); this change is not in the project.</translation>
    </message>
    <message>
        <source>请先进行冲切、剪切、配筋计算。</source>
        <translation>Run the calculation first.</translation>
    </message>
    <message>
        <source>打印...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>无验算控制：承台取最小厚度300 mm（4.2.1），h0 = {h0}</source>
        <translation>No check governs: the cap takes its least thickness, 300 mm (4.2.1), h0 = {h0}</translation>
    </message>
</context>
<context>
    <name>KelmoraPagePlural</name>
    <message>
        <source>第{lines}行</source>
        <translation>lines {lines}</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;F文件</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建文本文件，将会话时的计算结果存入该文件供用户打印。</source>
        <translation>Create a text file that collects this session&apos;s results for printing.</translation>
    </message>
    <message>
        <source>打开已存在的文本文件，将会话时的计算结果追加到该文件供用户打印。如果该文件不存在，新建该文件。</source>
        <translation>Open an existing text file and append this session&apos;s results to it for printing. A missing file is created.</translation>
    </message>
    <message>
        <source>关闭已打开的文件。</source>
        <translation>Close the open file.</translation>
    </message>
    <message>
        <source>&amp;E退出</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>保存结果并退出。</source>
        <translation>Save the results and quit.</translation>
    </message>
    <message>
        <source>&amp;P桩型</source>
        <translation>&amp;Piles</translation>
    </message>
    <message>
        <source>圆桩</source>
        <translation>Round piles</translation>
    </message>
    <message>
        <source>设置为圆桩承台计算。</source>
        <translation>Design caps on round piles.</translation>
    </message>
    <message>
        <source>方桩</source>
        <translation>Square piles</translation>
    </message>
    <message>
        <source>设置为方桩承台计算。</source>
        <translation>Design caps on square piles.</translation>
    </message>
    <message>
        <source>&amp;D承台形式及尺寸</source>
        <translation>Cap &amp;dimensions</translation>
    </message>
    <message>
        <source>选择承台形式及桩、柱尺寸以及混凝土强度等级等。</source>
        <translation>Choose the cap form, the pile and column sizes, the concrete grade and more.</translation>
    </message>
    <message>
        <source>&amp;R冲切、剪切、配筋计算</source>
        <translation>&amp;Run calculation</translation>
    </message>
    <message>
        <source>根据图示承台平面进行冲切、剪切、配筋等计算。</source>
        <translation>Check punching and shear and compute the bars for the cap shown.</translation>
    </message>
    <message>
        <source>&amp;T输出</source>
        <translation>Ou&amp;tput</translation>
    </message>
    <message>
        <source>导出计算书...</source>
        <translation>Export calculation sheet...</translation>
    </message>
    <message>
        <source>将最近一次计算的计算书存为PDF文件。</source>
        <translation>Save the calculation sheet of the last calculation as a PDF file.</translation>
    </message>
    <message>
        <source>打印计算书...</source>
        <translation>Print calculation sheet...</translation>
    </message>
    <message>
        <source>预览并打印最近一次计算的计算书。</source>
        <translation>Preview and print the calculation sheet of the last calculation.</translation>
    </message>
    <message>
        <source>导出平面图...</source>
        <translation>Export plan...</translation>
    </message>
    <message>
        <source>将图示承台平面存为PNG、SVG、PDF或DXF文件。</source>
        <translation>Save the cap plan shown as a PNG, SVG, PDF or DXF file.</translation>
    </message>
    <message>
        <source>&amp;H帮助</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>打开承台计算的使用说明。</source>
        <translation>Open the user guide of Pile Cap Design.</translation>
    </message>
    <message>
        <source>关于承台计算</source>
        <translation>About Pile Cap Design</translation>
    </message>
    <message>
        <source>显示程序信息、版本号和版权。</source>
        <translation>Show the program&apos;s information, version and copyright.</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>&amp;W新建工程</source>
        <translation>Ne&amp;w project</translation>
    </message>
    <message>
        <source>新建一个空的工程（多个承台存于一个文件）。</source>
        <translation>Create an empty project (many caps in one file).</translation>
    </message>
    <message>
        <source>&amp;K打开工程...</source>
        <translation>Open pro&amp;ject...</translation>
    </message>
    <message>
        <source>打开已保存的工程文件（.kelmora）。</source>
        <translation>Open a saved project file (.kelmora).</translation>
    </message>
    <message>
        <source>&amp;S保存工程</source>
        <translation>&amp;Save project</translation>
    </message>
    <message>
        <source>保存工程的全部承台；上一版本留作“文件名~”。</source>
        <translation>Save every cap of the project; the previous version stays as “name~”.</translation>
    </message>
    <message>
        <source>&amp;A工程另存为...</source>
        <translation>Save project &amp;as...</translation>
    </message>
    <message>
        <source>将工程存为另一个文件。</source>
        <translation>Save the project as another file.</translation>
    </message>
    <message>
        <source>&amp;R最近的工程</source>
        <translation>&amp;Recent projects</translation>
    </message>
    <message>
        <source>打开最近使用过的工程。</source>
        <translation>Open a recently used project.</translation>
    </message>
    <message>
        <source>&amp;G工程</source>
        <translation>Pro&amp;ject</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>撤销上一次对工程的修改。</source>
        <translation>Undo the last change to the project.</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>重做撤销了的修改。</source>
        <translation>Redo the change undone.</translation>
    </message>
    <message>
        <source>添加承台</source>
        <translation>Add cap</translation>
    </message>
    <message>
        <source>以图示承台为准，在工程中添加一个承台。</source>
        <translation>Add the cap shown to the project.</translation>
    </message>
    <message>
        <source>复制承台</source>
        <translation>Duplicate cap</translation>
    </message>
    <message>
        <source>复制选中的承台，另起一个编号。</source>
        <translation>Duplicate the selected cap under a new name.</translation>
    </message>
    <message>
        <source>重命名承台...</source>
        <translation>Rename cap...</translation>
    </message>
    <message>
        <source>修改选中承台的编号。</source>
        <translation>Change the name of the selected cap.</translation>
    </message>
    <message>
        <source>删除承台</source>
        <translation>Delete cap</translation>
    </message>
    <message>
        <source>从工程中删除选中的承台。</source>
        <translation>Delete the selected cap from the project.</translation>
    </message>
    <message>
        <source>上移承台</source>
        <translation>Move cap up</translation>
    </message>
    <message>
        <source>将选中的承台在列表中上移一位。</source>
        <translation>Move the selected cap one place up the list.</translation>
    </message>
    <message>
        <source>下移承台</source>
        <translation>Move cap down</translation>
    </message>
    <message>
        <source>将选中的承台在列表中下移一位。</source>
        <translation>Move the selected cap one place down the list.</translation>
    </message>
    <message>
        <source>承台表...</source>
        <translation>Cap schedule...</translation>
    </message>
    <message>
        <source>显示工程全部承台的计算结果，可按任一列排序。</source>
        <translation>Show the results of every cap of the project, sortable by any column.</translation>
    </message>
    <message>
        <source>导出承台表(CSV)...</source>
        <translation>Export cap schedule (CSV)...</translation>
    </message>
    <message>
        <source>将工程的承台表存为CSV文件（UTF-8），供电子表格打开。</source>
        <translation>Save the cap schedule of the project as a CSV file (UTF-8) for spreadsheets.</translation>
    </message>
    <message>
        <source>导出承台表(PDF)...</source>
        <translation>Export cap schedule (PDF)...</translation>
    </message>
    <message>
        <source>将工程的承台表存为PDF文件。</source>
        <translation>Save the project&apos;s cap schedule as a PDF file.</translation>
    </message>
    <message>
        <source>导出计算书册(PDF)...</source>
        <translation>Export calculation book (PDF)...</translation>
    </message>
    <message>
        <source>将工程全部承台的计算书（封面、目录、承台表、各承台计算书）存为一个PDF文件。</source>
        <translation>Save the calculation sheets of every cap of the project (cover, contents, schedule and each cap&apos;s sheet) as one PDF file.</translation>
    </message>
    <message>
        <source>打印计算书册...</source>
        <translation>Print calculation book...</translation>
    </message>
    <message>
        <source>预览并打印工程全部承台的计算书。</source>
        <translation>Preview and print the calculation sheets of every cap of the project.</translation>
    </message>
    <message>
        <source>导出工程平面图(DXF)...</source>
        <translation>Export project drawing (DXF)...</translation>
    </message>
    <message>
        <source>将工程全部承台的平面图按实际尺寸排列，存为一个DXF文件。</source>
        <translation>Save the plans of every cap of the project at real size, side by side, as one DXF file.</translation>
    </message>
    <message>
        <source>&amp;V视图</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>显示钢筋</source>
        <translation>Show bars</translation>
    </message>
    <message>
        <source>在承台平面上画出底部钢筋（按最近一次计算选定的h0，或图示承台的控制h0）。</source>
        <translation>Draws the bottom bars on the cap plan (at the h0 chosen in the last calculation, or the governing h0 of the cap shown).</translation>
    </message>
    <message>
        <source>&amp;N新建结果文件...</source>
        <translation>&amp;New results file...</translation>
    </message>
    <message>
        <source>&amp;O打开结果文件...</source>
        <translation>&amp;Open results file...</translation>
    </message>
    <message>
        <source>&amp;C关闭结果文件</source>
        <translation>&amp;Close results file</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>将平面图放大1.25倍（或向前转动鼠标滚轮）。</source>
        <translation>Shows the plan 1.25 times larger (or turn the mouse wheel forward).</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>将平面图缩小为0.8倍（或向后转动鼠标滚轮）。</source>
        <translation>Shows the plan at 0.8 times its size (or turn the mouse wheel back).</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>将平面图连同标注放大或缩小到恰好充满窗口。</source>
        <translation>Shows the plan with its labels just large enough to fill the window.</translation>
    </message>
    <message>
        <source>原始比例</source>
        <translation>Own scale</translation>
    </message>
    <message>
        <source>按每米50像素显示平面图，位置同以往。</source>
        <translation>Shows the plan at 50 pixels per metre, where it always stood.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>可以现在新建或打开一个结果文件，本次计算结果随即存入。</source>
        <translation>Create or open a results file now, and this result is saved into it.</translation>
    </message>
    <message>
        <source>新建(&amp;N)...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
</context>
<context>
    <name>OutputMessages</name>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>Cannot write the file “%1”: %2</translation>
    </message>
    <message>
        <source>无法生成 PDF</source>
        <translation>the PDF could not be made</translation>
    </message>
    <message>
        <source>工程中还没有承台</source>
        <translation>the project has no caps yet</translation>
    </message>
    <message>
        <source>无法生成计算书。</source>
        <translation>the calculation sheet could not be made.</translation>
    </message>
    <message>
        <source>无法生成平面图。</source>
        <translation>the plan could not be made.</translation>
    </message>
    <message>
        <source>无法生成 DXF 图形：%1</source>
        <translation>the DXF drawing could not be made: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source> 或 </source>
        <translation> or </translation>
    </message>
    <message>
        <source>不支持的文件类型“%1”，平面图可导出为 %2 文件。</source>
        <translation>the file type “%1” is not supported; the plan can be exported as %2 files.</translation>
    </message>
    <message>
        <source>（无扩展名）</source>
        <translation>(no extension)</translation>
    </message>
    <message>
        <source>计算书册未生成：承台“%1”不予计算。%2请先在工程中修改此承台。</source>
        <translation>The calculation book was not made: cap “%1” is not calculated. %2 Change this cap in the project first.</translation>
    </message>
</context>
<context>
    <name>PlanExport</name>
    <message>
        <source>PNG 图像</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>SVG 矢量图</source>
        <translation>SVG drawing</translation>
    </message>
    <message>
        <source>PDF 文档</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>DXF 图形</source>
        <translation>DXF drawing</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>无法打印：打印组件 %1 无法载入（%2）。请重新安装承台计算。</source>
        <translation>Cannot print: the printing component %1 could not be loaded (%2). Reinstall Kelmora.</translation>
    </message>
    <message>
        <source>它不属于这个版本的承台计算</source>
        <translation>it belongs to another version of Kelmora</translation>
    </message>
</context>
<context>
    <name>ProjectDrawing</name>
    <message>
        <source>临时文件写入失败：%1</source>
        <translation>a temporary file could not be written: %1</translation>
    </message>
    <message>
        <source>临时文件读回不完整</source>
        <translation>a temporary file could not be read back whole</translation>
    </message>
    <message>
        <source>工程中还没有承台</source>
        <translation>the project has no caps yet</translation>
    </message>
    <message>
        <source>无法创建临时文件：%1</source>
        <translation>a temporary file could not be made: %1</translation>
    </message>
</context>
<context>
    <name>ProjectUndo</name>
    <message>
        <source>删除承台 %1</source>
        <translation>Delete cap %1</translation>
    </message>
    <message>
        <source>移动承台 %1</source>
        <translation>Move cap %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导出承台表</source>
        <translation>Export cap schedule</translation>
    </message>
    <message>
        <source>CSV文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>Cannot write the file “%1”: %2</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>该文件已被删除、移走或替换</source>
        <translation>the file has been deleted, moved or replaced</translation>
    </message>
    <message>
        <source>该文件正被另一个承台计算程序使用</source>
        <translation>another Pile Cap Design program is using the file</translation>
    </message>
    <message>
        <source>该文件不是结果文件：开头不是结果文件的表头</source>
        <translation>the file is not a results file: it does not begin with the header</translation>
    </message>
</context>
<context>
    <name>ResultFileDialog</name>
    <message>
        <source>新建</source>
        <translation>New results file</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open results file</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>rst文件 (*.rst);;所有文件 (*)</source>
        <translation>Results files (*.rst);;All files (*)</translation>
    </message>
</context>
<context>
    <name>ResultNotes</name>
    <message>
        <source>控制验算：%1，所需h0 = %2 m</source>
        <translation>Governing check: %1, h0 required = %2 m</translation>
    </message>
    <message>
        <source>桩距D = %1d，小于2.5d：桩距偏小，请核查。</source>
        <translation>Pile spacing D = %1d is below 2.5d: the piles are close; please check.</translation>
    </message>
    <message>
        <source>有效高度h0达 %1 m，超过10 m，不合常理：请核查输入数据。</source>
        <translation>An effective depth h0 of %1 m is above 10 m and not plausible: please check the inputs.</translation>
    </message>
    <message>
        <source>柱截面覆盖了桩群，算得的钢筋面积为负值：承台底部钢筋按构造配置。</source>
        <translation>The column covers the pile group and the computed bar areas are negative: provide the bottom bars by detailing.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1所需的 %2 m</source>
        <translation>the %2 m that %1 requires</translation>
    </message>
    <message>
        <source>选定h0 = %1 m，小于%2：不满足。</source>
        <translation>Selected h0 = %1 m is below %2: not enough.</translation>
    </message>
    <message>
        <source>柱宽b = %1 m，柱截面超出承台：柱中心至x向较近的承台边为%2 m，b大于%3 m。结果仍按原算法给出，请核查柱截面和承台尺寸。</source>
        <translation>The column width b = %1 m reaches beyond the cap: the nearer cap edge along x is %2 m from the column centre, and b exceeds %3 m. The result is still given by the legacy formulas; check the column and the cap&apos;s dimensions.</translation>
    </message>
    <message>
        <source>柱高h = %1 m，柱截面超出承台：柱中心至y向较近的承台边为%2 m，h大于%3 m。结果仍按原算法给出，请核查柱截面和承台尺寸。</source>
        <translation>The column height h = %1 m reaches beyond the cap: the nearer cap edge along y is %2 m from the column centre, and h exceeds %3 m. The result is still given by the legacy formulas; check the column and the cap&apos;s dimensions.</translation>
    </message>
    <message>
        <source>无验算控制：承台取最小厚度300 mm（4.2.1），h0 = %1 m</source>
        <translation>No check governs: the cap takes its least thickness, 300 mm (4.2.1), h0 = %1 m</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>没有访问权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>不允许的操作</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>文件系统为只读</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>符号链接层数太多</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>the file exists</translation>
    </message>
    <message>
        <source>设备或资源忙</source>
        <translation>device or resource busy</translation>
    </message>
    <message>
        <source>文件正被执行，无法写入</source>
        <translation>the file is being run and cannot be written</translation>
    </message>
    <message>
        <source>输入/输出错误</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>文件未打开</source>
        <translation>the file is not open</translation>
    </message>
    <message>
        <source>设备不可用，或命名管道没有读取方</source>
        <translation>no such device, or a named pipe without a reader</translation>
    </message>
    <message>
        <source>没有这个设备</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>本程序打开的文件太多</source>
        <translation>this program has too many files open</translation>
    </message>
    <message>
        <source>系统打开的文件太多</source>
        <translation>the system has too many files open</translation>
    </message>
    <message>
        <source>含有无效或不完整的字符</source>
        <translation>invalid or incomplete character</translation>
    </message>
    <message>
        <source>网络文件已失效</source>
        <translation>stale network file</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>满足</source>
        <translation>Holds</translation>
    </message>
    <message>
        <source>满足（在求解精度内）</source>
        <translation>Holds (within the solver’s tolerance)</translation>
    </message>
    <message>
        <source>不满足</source>
        <translation>Fails</translation>
    </message>
    <message>
        <source>不需验算</source>
        <translation>Not required</translation>
    </message>
</context>
</TS>
