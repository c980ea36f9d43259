<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>EnvironmentSettings</name>
    <message>
        <source>the written file cannot be read back</source>
        <translation>записаний файл не вдається прочитати</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>файл не вдалося записати</translation>
    </message>
    <message>
        <source>The settings could not be saved to &apos;%1&apos;: %2</source>
        <translation>Не вдалося зберегти налаштування у «%1»: %2</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; cannot be created</source>
        <translation>не вдається створити теку «%1»</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Zentavo Pro Help</source>
        <translation>Довідка Zentavo Pro</translation>
    </message>
    <message>
        <source>How to rename files step by step</source>
        <translation>Як перейменувати файли крок за кроком</translation>
    </message>
    <message>
        <source>Renaming actions</source>
        <translation>Дії перейменування</translation>
    </message>
    <message>
        <source>Expressions: variables, operators and functions</source>
        <translation>Вирази: змінні, оператори й функції</translation>
    </message>
    <message>
        <source>Execution parameters and options</source>
        <translation>Параметри виконання й налаштування</translation>
    </message>
    <message>
        <source>Printing, copying and exporting lists</source>
        <translation>Друк, копіювання й експорт списків</translation>
    </message>
    <message>
        <source>Command line and batch mode</source>
        <translation>Командний рядок і пакетний режим</translation>
    </message>
</context>
<context>
    <name>ListPrinting</name>
    <message>
        <source>There is no default printer to print on.</source>
        <translation>Немає типового принтера, на якому можна друкувати.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>Не вдалося запустити принтер «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Не вдалося записати файл «%1».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; failed.</source>
        <translation>Збій принтера «%1».</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>File created date</source>
        <translation>Дата створення файлу</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Тека файлу</translation>
    </message>
    <message>
        <source>File last modified date</source>
        <translation>Дата останньої зміни файлу</translation>
    </message>
    <message>
        <source>File number in the file list of the prject</source>
        <translation>Номер файлу в списку файлів проєкту</translation>
    </message>
    <message>
        <source>File number within its folder (001, 002, ...)</source>
        <translation>Номер файлу в його теці (001, 002, ...)</translation>
    </message>
    <message>
        <source>File size in Kb</source>
        <translation>Розмір файлу в КБ</translation>
    </message>
    <message>
        <source>Photo or video date taken, else last modified date</source>
        <translation>Дата зйомки фото чи відео, інакше дата зміни</translation>
    </message>
    <message>
        <source>Latitude where the photo was taken, in decimal degrees (south below 0)</source>
        <translation>Широта місця зйомки в десяткових градусах (південна менша за 0)</translation>
    </message>
    <message>
        <source>Longitude where the photo was taken, in decimal degrees (west below 0)</source>
        <translation>Довгота місця зйомки в десяткових градусах (західна менша за 0)</translation>
    </message>
    <message>
        <source>Maker of the camera that took the photo</source>
        <translation>Виробник камери, якою зроблено фото</translation>
    </message>
    <message>
        <source>Model of the camera that took the photo</source>
        <translation>Модель камери, якою зроблено фото</translation>
    </message>
    <message>
        <source>Date and time the photo or video was taken, for format_date_time</source>
        <translation>Дата й час зйомки фото чи відео, для format_date_time</translation>
    </message>
    <message>
        <source>Exposure time in seconds, e.g. 1/250</source>
        <translation>Витримка в секундах, напр. 1/250</translation>
    </message>
    <message>
        <source>Aperture as an f-number, e.g. 2.8</source>
        <translation>Діафрагма як f-число, напр. 2.8</translation>
    </message>
    <message>
        <source>Focal length in millimetres</source>
        <translation>Фокусна відстань у міліметрах</translation>
    </message>
    <message>
        <source>Picture height in pixels, as shown</source>
        <translation>Висота зображення в пікселях, як його показано</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>Світлочутливість ISO</translation>
    </message>
    <message>
        <source>Lens model</source>
        <translation>Модель об’єктива</translation>
    </message>
    <message>
        <source>Exif orientation, 1 to 8</source>
        <translation>Орієнтація Exif, від 1 до 8</translation>
    </message>
    <message>
        <source>Picture width in pixels, as shown</source>
        <translation>Ширина зображення в пікселях, як його показано</translation>
    </message>
    <message>
        <source>Audio bit rate in kbit/s</source>
        <translation>Бітрейт звуку в кбіт/с</translation>
    </message>
    <message>
        <source>Length of a video or audio file in seconds</source>
        <translation>Тривалість відео чи аудіо в секундах</translation>
    </message>
    <message>
        <source>Any Exif, IPTC or XMP key or variable name of the file, else Default</source>
        <translation>Будь-який ключ Exif, IPTC чи XMP або змінна файлу, інакше Default</translation>
    </message>
    <message>
        <source>Projects (*.zvp)</source>
        <translation>Проєкти (*.zvp)</translation>
    </message>
    <message>
        <source>Set constant extension</source>
        <translation>Задати стале розширення</translation>
    </message>
    <message>
        <source>Use enumeration</source>
        <translation>Пронумерувати</translation>
    </message>
    <message>
        <source>Change text to upper case</source>
        <translation>Перевести текст у верхній регістр</translation>
    </message>
    <message>
        <source>Change text to lower case</source>
        <translation>Перевести текст у нижній регістр</translation>
    </message>
    <message>
        <source>Capitalize the first letter</source>
        <translation>Зробити першу літеру великою</translation>
    </message>
    <message>
        <source>Replace substring</source>
        <translation>Замінити підрядок</translation>
    </message>
    <message>
        <source>Add prefix</source>
        <translation>Додати префікс</translation>
    </message>
    <message>
        <source>Add suffix</source>
        <translation>Додати суфікс</translation>
    </message>
    <message>
        <source>Cut prefix</source>
        <translation>Відрізати префікс</translation>
    </message>
    <message>
        <source>Cut suffix</source>
        <translation>Відрізати суфікс</translation>
    </message>
    <message>
        <source>Custom rule (expression)</source>
        <translation>Власне правило (вираз)</translation>
    </message>
    <message>
        <source>Convert cyrillic symbols to translit</source>
        <translation>Транслітерувати кириличні символи латиницею</translation>
    </message>
    <message>
        <source>ERROR: </source>
        <translation>ПОМИЛКА: </translation>
    </message>
    <message>
        <source>Replace by regular expression</source>
        <translation>Замінити за регулярним виразом</translation>
    </message>
</context>
<context>
    <name>RegexAction</name>
    <message>
        <source>Invalid regular expression: %1 at position %2</source>
        <translation>Неправильний регулярний вираз: %1 у позиції %2</translation>
    </message>
    <message>
        <source>Invalid replacement: %1</source>
        <translation>Неправильна заміна: %1</translation>
    </message>
</context>
<context>
    <name>RegexTexts</name>
    <message numerus="yes">
        <source>the pattern has no group %1 (it has %n group(s))</source>
        <translation>
            <numerusform>у шаблоні немає групи %1 (у ньому %n група)</numerusform>
            <numerusform>у шаблоні немає групи %1 (у ньому %n групи)</numerusform>
            <numerusform>у шаблоні немає групи %1 (у ньому %n груп)</numerusform>
        </translation>
    </message>
    <message>
        <source>; write ${%1}%2 for group %1 followed by %2</source>
        <translation>; напишіть ${%1}%2, щоб після групи %1 стояло %2</translation>
    </message>
    <message>
        <source>&quot;${&quot; without its closing &quot;}&quot;</source>
        <translation>&quot;${&quot; без закривальної &quot;}&quot;</translation>
    </message>
    <message>
        <source>&quot;${}&quot; names no group</source>
        <translation>&quot;${}&quot; не називає жодної групи</translation>
    </message>
    <message>
        <source>the pattern has no group named &quot;%1&quot;</source>
        <translation>у шаблоні немає групи з назвою &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The regular expression gave up on this name after %1 steps; simplify the pattern (nested repetitions such as (a+)+ backtrack without end)</source>
        <translation>Регулярний вираз відступив на цій назві після %1 кроків; спростіть шаблон (вкладені повторення на зразок (a+)+ перебирають варіанти без кінця)</translation>
    </message>
</context>
<context>
    <name>RunChecks</name>
    <message>
        <source>Action %1: Invalid enumeration schema.</source>
        <translation>Дія %1: неправильна схема нумерації.</translation>
    </message>
    <message>
        <source>Action %1: Enumeration schema dimension does not correspond to the number of files.<byte value="xd"/>
Please extend the schema dimension by adding symbols to the left.</source>
        <translation>Дія %1: розрядність схеми нумерації не відповідає кількості файлів.<byte value="xd"/>
Збільште розрядність схеми, додавши символи зліва.</translation>
    </message>
    <message>
        <source>Please select files to rename or copy.</source>
        <translation>Виберіть файли, які треба перейменувати чи скопіювати.</translation>
    </message>
    <message>
        <source>The project settings do not allow to copy/rename files.<byte value="xd"/>
Please select another target location or add action(s) to change file name(s).</source>
        <translation>Параметри проєкту не дозволяють копіювати чи перейменовувати файли.<byte value="xd"/>
Виберіть інше місце призначення або додайте дії, що змінюють назви файлів.</translation>
    </message>
    <message>
        <source>Extension action %1: %2.</source>
        <translation>Дія для розширень %1: %2.</translation>
    </message>
    <message>
        <source>Action %1: %2.</source>
        <translation>Дія %1: %2.</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>0 files processed.</source>
        <translation>Не оброблено жодного файлу.</translation>
    </message>
    <message>
        <source>1 file succesffully processed.</source>
        <translation>Успішно оброблено 1 файл.</translation>
    </message>
    <message>
        <source>%1 files succesffully processed.</source>
        <translation>Успішно оброблено файлів: %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Files left out: %1 (%2 skipped because the target exists, %3 failed). The log names them.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Пропущено файлів: %1 (%2 — бо ціль уже існує, %3 — через помилку). Їх названо в журналі.</translation>
    </message>
    <message>
        <source>the target exists</source>
        <translation>ціль уже існує</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... і ще %1.</translation>
    </message>
    <message>
        <source>Execute specified actions for selected files (%1)?</source>
        <translation>Виконати задані дії для вибраних файлів (%1)?</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Attention! The project parameters will disable undo function.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Увага! За цих параметрів проєкту відкотити виконання буде неможливо.</translation>
    </message>
    <message>
        <source>Please specify target location.</source>
        <translation>Укажіть місце призначення.</translation>
    </message>
    <message>
        <source>Folder &apos;%1&apos; does not exist. Create it now?</source>
        <translation>Теки «%1» не існує. Створити її зараз?</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists. Overwrite it?</source>
        <translation>Файл «%1» уже існує. Перезаписати його?</translation>
    </message>
    <message>
        <source>Undo Execution (%1 - %2)</source>
        <translation>Відкотити виконання (%1 - %2)</translation>
    </message>
    <message>
        <source>Test finished. Please see log for details.</source>
        <translation>Перевірку завершено. Подробиці — у журналі.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Execution log written to file &apos;%1&apos;.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Журнал виконання записано у файл «%1».</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Do you want to open log file?</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Відкрити файл журналу?</translation>
    </message>
    <message>
        <source>Undo Execution</source>
        <translation>Відкотити виконання</translation>
    </message>
</context>
<context>
    <name>TGridPopupMenu</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>XLS</source>
        <translation>XLS</translation>
    </message>
    <message>
        <source>XLSX</source>
        <translation>XLSX</translation>
    </message>
    <message>
        <source>SYLK</source>
        <translation>SYLK</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
</context>
<context>
    <name>TSelectFilesPage</name>
    <message>
        <source>Scanning (%1 added)...</source>
        <translation>Пошук файлів (додано: %1)...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
</context>
<context>
    <name>TStartupStep</name>
    <message>
        <source>Do you wish to add the files/folders to the project &apos;%1&apos;?</source>
        <translation>Додати файли й теки до проєкту «%1»?</translation>
    </message>
    <message>
        <source>Do you wish to add the folder &apos;%1&apos; to the project &apos;%2&apos;?</source>
        <translation>Додати теку «%1» до проєкту «%2»?</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>Файл «%1» не існує.</translation>
    </message>
</context>
<context>
    <name>UndoCaptions</name>
    <message>
        <source>Specify Files</source>
        <translation>Задати файли</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Додати файли</translation>
    </message>
    <message>
        <source>Remove Files</source>
        <translation>Вилучити файли</translation>
    </message>
    <message>
        <source>Remove All Files</source>
        <translation>Вилучити всі файли</translation>
    </message>
    <message>
        <source>Replace Action</source>
        <translation>Замінити дію</translation>
    </message>
    <message>
        <source>Specify Actions</source>
        <translation>Задати дії</translation>
    </message>
    <message>
        <source>Add Actions</source>
        <translation>Додати дії</translation>
    </message>
    <message>
        <source>Remove Actions</source>
        <translation>Вилучити дії</translation>
    </message>
    <message>
        <source>Remove All Actions</source>
        <translation>Вилучити всі дії</translation>
    </message>
    <message>
        <source>Replace Extension Action</source>
        <translation>Замінити дію для розширень</translation>
    </message>
    <message>
        <source>Specify Extension Actions</source>
        <translation>Задати дії для розширень</translation>
    </message>
    <message>
        <source>Add Extension Actions</source>
        <translation>Додати дії для розширень</translation>
    </message>
    <message>
        <source>Remove Extension Actions</source>
        <translation>Вилучити дії для розширень</translation>
    </message>
    <message>
        <source>Remove All Extension Actions</source>
        <translation>Вилучити всі дії для розширень</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Змінити %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Вернути</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Застосування набору</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TAboutDialog</name>
    <message>
        <source>About...</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Renames, copies and moves files in batches by ordered rules, with preview, logs and undo.</source>
        <translation>Перейменовує, копіює та переміщує файли пакетами за впорядкованими правилами, з попереднім переглядом, журналами й відкотом.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later: you may share and change it. It comes with no warranty.</source>
        <translation>Вільна програма за ліцензією GNU General Public License версії 3 або новішої: її можна поширювати й змінювати. Вона не має жодної гарантії.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TActionFrm</name>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Розширення:</translation>
    </message>
    <message>
        <source>Enumeration schema:</source>
        <translation>Схема нумерації:</translation>
    </message>
    <message>
        <source>Schema applying</source>
        <translation>Застосування схеми</translation>
    </message>
    <message>
        <source>Replace file name with schema</source>
        <translation>Замінити назву файлу схемою</translation>
    </message>
    <message>
        <source>Use schema as prefix</source>
        <translation>Схема як префікс</translation>
    </message>
    <message>
        <source>Use schema as suffix</source>
        <translation>Схема як суфікс</translation>
    </message>
    <message>
        <source>Schema separator</source>
        <translation>Роздільник схеми</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Підкреслення</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Крапка</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Інший:</translation>
    </message>
    <message>
        <source>examples: 001, 0145, ##24, etc.</source>
        <translation>приклади: 001, 0145, ##24 тощо</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Враховувати регістр</translation>
    </message>
    <message>
        <source>Text to replace:</source>
        <translation>Текст, який замінити:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Замінити на:</translation>
    </message>
    <message>
        <source>Number of characters to cut:</source>
        <translation>Скільки символів відрізати:</translation>
    </message>
    <message>
        <source>Expression builder</source>
        <translation>Конструктор виразів</translation>
    </message>
    <message>
        <source>Expression:</source>
        <translation>Вираз:</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Префікс:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Суфікс:</translation>
    </message>
    <message>
        <source>File names must not contain the following characters: <byte value="xd"/>
%1</source>
        <translation>Назви файлів не можуть містити таких символів: <byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Cannot generate the preview without files. Please add files to the project.</source>
        <translation>Без файлів попередній перегляд неможливий. Додайте файли до проєкту.</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TExprFrm</name>
    <message>
        <source>Expression builder</source>
        <translation>Конструктор виразів</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Вернути</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Available functions</source>
        <translation>Доступні функції</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Оператори</translation>
    </message>
    <message>
        <source>Predefined expressions</source>
        <translation>Готові вирази</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Unable to load file<byte value="xd"/>
&apos;%1&apos;.</source>
        <translation>Не вдалося завантажити файл<byte value="xd"/>
«%1».</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TFindDialog</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Знайти:</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Лише &amp;цілі слова</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>З урахуванням &amp;регістру</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Напрямок</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Угору</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Донизу</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Знайти &amp;наступне</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TForm1</name>
    <message>
        <source>Select files</source>
        <translation>Вибір файлів</translation>
    </message>
    <message>
        <source>Specify renaming actions (rules)</source>
        <translation>Дії перейменування (правила)</translation>
    </message>
    <message>
        <source>Choose execution parameters</source>
        <translation>Параметри виконання</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Виконання</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Відкрити...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Зберегти як...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Вернути</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Execute Project</source>
        <translation>Виконати проєкт</translation>
    </message>
    <message>
        <source>Execute Project in Preview Mode</source>
        <translation>Виконати проєкт у режимі попереднього перегляду</translation>
    </message>
    <message>
        <source>Undo Execution</source>
        <translation>Відкотити виконання</translation>
    </message>
    <message>
        <source>Environment...</source>
        <translation>Середовище...</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Зміст...</translation>
    </message>
    <message>
        <source>How to...</source>
        <translation>Як це зробити...</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Проєкт</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Відкрити знову</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Порожньо</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>E&amp;xecute</source>
        <translation>&amp;Виконання</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проєкт</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Новий проєкт</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Відкрити проєкт</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Зберегти проєкт</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Shift+Ctrl+Z</source>
        <translation>Shift+Ctrl+Z</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>zentavo.example.org</source>
        <translation>zentavo.example.org</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; was changed. Do you want to save it?</source>
        <translation>Проєкт «%1» змінено. Зберегти його?</translation>
    </message>
    <message>
        <source>Opening project...</source>
        <translation>Відкриття проєкту...</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Зберегти проєкт як</translation>
    </message>
    <message>
        <source>File no</source>
        <translation>№ файлу</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TFrmOption</name>
    <message>
        <source>Options</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Показувати підказки</translation>
    </message>
    <message>
        <source>Display full path in title bar</source>
        <translation>Показувати повний шлях у заголовку вікна</translation>
    </message>
    <message>
        <source>Automatically check for updates (requires Internet connection)</source>
        <translation>Автоматично перевіряти оновлення (потрібне з’єднання з інтернетом)</translation>
    </message>
    <message>
        <source>Sort names in natural order</source>
        <translation>Сортувати назви в природному порядку</translation>
    </message>
    <message>
        <source>File names and paths sort as people read them: IMG_2 before IMG_10</source>
        <translation>Назви й шляхи файлів упорядковуються так, як їх читають люди: IMG_2 перед IMG_10</translation>
    </message>
    <message>
        <source>Show the &quot;Date taken&quot; column in the file lists</source>
        <translation>Показувати стовпець «Дата зйомки» у списках файлів</translation>
    </message>
    <message>
        <source>The date a photo or video was taken, read from the file; sorts as a date</source>
        <translation>Дата зйомки фото чи відео, прочитана з файлу; упорядковується як дата</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TFrmPreview</name>
    <message>
        <source>First file</source>
        <translation>Перший файл</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Попередній файл</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Наступний файл</translation>
    </message>
    <message>
        <source>Last file</source>
        <translation>Останній файл</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Джерело:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ціль:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>ERROR: </source>
        <translation>ПОМИЛКА: </translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TFrmPrintOpt</name>
    <message>
        <source>Print options</source>
        <translation>Параметри друку</translation>
    </message>
    <message>
        <source>Show file numbers</source>
        <translation>Показувати номери файлів</translation>
    </message>
    <message>
        <source>Show full file paths</source>
        <translation>Показувати повні шляхи файлів</translation>
    </message>
    <message>
        <source>Omit file extensions</source>
        <translation>Не показувати розширення файлів</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TGridPopupMenu</name>
    <message>
        <source>Do you wish to open all selected files (%1)?</source>
        <translation>Відкрити всі вибрані файли (%1)?</translation>
    </message>
    <message>
        <source>Find in Project Files</source>
        <translation>Пошук у файлах проєкту</translation>
    </message>
    <message>
        <source>Find in Source Files</source>
        <translation>Пошук у файлах теки</translation>
    </message>
    <message>
        <source>Find in Prreview</source>
        <translation>Пошук у попередньому перегляді</translation>
    </message>
    <message>
        <source>Text &apos;%1&apos; not found.</source>
        <translation>Текст «%1» не знайдено.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Exporting %1 rows...</source>
        <translation>Експорт рядків: %1...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Новий проєкт</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt</source>
        <translation>Текстові файли (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>All files|*.*</source>
        <translation>Усі файли|*.*</translation>
    </message>
    <message>
        <source>Run / Open</source>
        <translation>Запустити / відкрити</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показати в теці</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Знайти...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усе</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Вибране</translation>
    </message>
    <message>
        <source>Selected Names</source>
        <translation>Вибрані назви</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Зберегти...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Друкувати...</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::THelpViewer</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Уперед</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation>Файл «%1» не існує.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Довідка %1</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TNewNamesModel</name>
    <message>
        <source>File %1 (%2) gets the same target: %3</source>
        <translation>Файл %1 (%2) отримує ту саму ціль: %3</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.</source>
        <translation>Файл «%1» уже існує.</translation>
    </message>
    <message>
        <source>Moves once file %1 (%2) has moved away.</source>
        <translation>Переміститься, щойно файл %1 (%2) буде переміщено.</translation>
    </message>
    <message>
        <source>ERROR: </source>
        <translation>ПОМИЛКА: </translation>
    </message>
    <message>
        <source>Current name</source>
        <translation>Поточна назва</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Нова назва</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TNewPositionDialog</name>
    <message>
        <source>New position</source>
        <translation>Нова позиція</translation>
    </message>
    <message>
        <source>Set new item position:</source>
        <translation>Нова позиція елемента:</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TOptionsPage</name>
    <message>
        <source>Target location:</source>
        <translation>Місце призначення:</translation>
    </message>
    <message>
        <source>Use source location</source>
        <translation>Тека джерела</translation>
    </message>
    <message>
        <source>Use the following folder:</source>
        <translation>Ця тека:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Down</translation>
    </message>
    <message>
        <source>Existing files:</source>
        <translation>Наявні файли:</translation>
    </message>
    <message>
        <source>Overwite existing files</source>
        <translation>Перезаписувати наявні файли</translation>
    </message>
    <message>
        <source>Overwrite prompt</source>
        <translation>Питати перед перезаписом</translation>
    </message>
    <message>
        <source>Ignored in Silent mode!</source>
        <translation>У пакетному режимі не діє!</translation>
    </message>
    <message>
        <source>Error handling:</source>
        <translation>Обробка помилок:</translation>
    </message>
    <message>
        <source>Break on error</source>
        <translation>Зупинятися на помилці</translation>
    </message>
    <message>
        <source>Execution log:</source>
        <translation>Журнал виконання:</translation>
    </message>
    <message>
        <source>Append log records</source>
        <translation>Дописувати записи до журналу</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Append extended log records</source>
        <translation>Дописувати записи до розширеного журналу</translation>
    </message>
    <message>
        <source>Expression builder</source>
        <translation>Конструктор виразів</translation>
    </message>
    <message>
        <source>Log file:</source>
        <translation>Файл журналу:</translation>
    </message>
    <message>
        <source>Log type:</source>
        <translation>Тип журналу:</translation>
    </message>
    <message>
        <source>Extended log file:</source>
        <translation>Файл розширеного журналу:</translation>
    </message>
    <message>
        <source>Extended log script:</source>
        <translation>Сценарій розширеного журналу:</translation>
    </message>
    <message>
        <source>Select folder:</source>
        <translation>Виберіть теку:</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстові файли (*.txt);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TPresetsDialog</name>
    <message>
        <source>Manage Presets</source>
        <translation>Керування наборами правил</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Перей&amp;менувати...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>В&amp;идалити</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Відкрити теку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Presets installed with the program cannot be renamed or deleted; save one under a new name to change it.</source>
        <translation>Набори, встановлені разом із програмою, не можна перейменувати чи видалити; щоб змінити такий набір, збережіть його під новою назвою.</translation>
    </message>
    <message>
        <source> (installed)</source>
        <translation> (встановлений)</translation>
    </message>
    <message>
        <source> (cannot be read)</source>
        <translation> (не вдається прочитати)</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Перейменування набору</translation>
    </message>
    <message>
        <source>New name of the preset:</source>
        <translation>Нова назва набору:</translation>
    </message>
    <message>
        <source>Delete the preset &apos;%1&apos;?</source>
        <translation>Видалити набір «%1»?</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TProgressFrm</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TRegexPanel</name>
    <message>
        <source>Perl syntax: (\d+) a group of digits, (?&lt;name&gt;...) a named group, ^ and $ the start and the end</source>
        <translation>Синтаксис Perl: (\d+) група цифр, (?&lt;name&gt;...) іменована група, ^ і $ початок і кінець</translation>
    </message>
    <message>
        <source>$1 to $99 or ${name} a group, ${1}0 group 1 and a 0, $0 the whole match, $$ a dollar, \U and \L upper or lower case up to \E</source>
        <translation>$1–$99 або ${name} група, ${1}0 група 1 і 0, $0 увесь збіг, $$ знак долара, \U і \L верхній або нижній регістр до \E</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>Враховувати регістр</translation>
    </message>
    <message>
        <source>First match only</source>
        <translation>Лише перший збіг</translation>
    </message>
    <message>
        <source>Pattern must match the whole name</source>
        <translation>Шаблон має збігатися з усією назвою</translation>
    </message>
    <message>
        <source>Regular expression:</source>
        <translation>Регулярний вираз:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Замінити на:</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TRulesPage</name>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Move (Rename)</source>
        <translation>Перемістити (перейменувати)</translation>
    </message>
    <message>
        <source>Main action:</source>
        <translation>Основна дія:</translation>
    </message>
    <message>
        <source>Rules for file names</source>
        <translation>Правила для назв файлів</translation>
    </message>
    <message>
        <source>Rules for file extensions</source>
        <translation>Правила для розширень файлів</translation>
    </message>
    <message>
        <source>Selected filename actions</source>
        <translation>Вибрані дії над назвами файлів</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Add Selected Action</source>
        <translation>Додати вибрану дію</translation>
    </message>
    <message>
        <source>Edit Selected Action</source>
        <translation>Змінити вибрану дію</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Remove Selected Action</source>
        <translation>Вилучити вибрану дію</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Remove All Actions</source>
        <translation>Вилучити всі дії</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Перемістити вгору</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Перемістити вниз</translation>
    </message>
    <message>
        <source>New names of the project&apos;s files</source>
        <translation>Нові назви файлів проєкту</translation>
    </message>
    <message>
        <source>The new name of every file of the project, as a run gives it</source>
        <translation>Нова назва кожного файлу проєкту, яку дасть виконання</translation>
    </message>
    <message>
        <source>Add action:</source>
        <translation>Додати дію:</translation>
    </message>
    <message>
        <source>Edit action:</source>
        <translation>Змінити дію:</translation>
    </message>
    <message>
        <source>Remove all actions from the list?</source>
        <translation>Вилучити всі дії зі списку?</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TRulesPresets</name>
    <message>
        <source>Save Rules as Preset...</source>
        <translation>Зберегти правила як набір...</translation>
    </message>
    <message>
        <source>Save the rules and the main action under a name, to use them again</source>
        <translation>Зберегти правила й основну дію під назвою, щоб використати їх знову</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>Застосувати набір</translation>
    </message>
    <message>
        <source>Manage Presets...</source>
        <translation>Керування наборами...</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Набори</translation>
    </message>
    <message>
        <source>Rule presets: save these rules, or put saved ones in their place</source>
        <translation>Набори правил: збережіть ці правила або поставте на їхнє місце збережені</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (не вдається прочитати)</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Порожньо</translation>
    </message>
    <message>
        <source>Save Rules as Preset</source>
        <translation>Збереження правил як набору</translation>
    </message>
    <message>
        <source>Name of the preset:</source>
        <translation>Назва набору:</translation>
    </message>
    <message>
        <source>A preset named &apos;%1&apos; already exists. Replace it?</source>
        <translation>Набір із назвою «%1» уже існує. Замінити його?</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TRunPages</name>
    <message>
        <source>Undo Execution</source>
        <translation>Відкотити виконання</translation>
    </message>
    <message>
        <source>File no</source>
        <translation>№ файлу</translation>
    </message>
    <message>
        <source>Source file name</source>
        <translation>Назва вихідного файлу</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Target file name</source>
        <translation>Назва цільового файлу</translation>
    </message>
    <message>
        <source>Error or warning</source>
        <translation>Помилка чи попередження</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Виконати</translation>
    </message>
    <message>
        <source>Execute Project in Preview Mode</source>
        <translation>Виконати проєкт у режимі попереднього перегляду</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Execute Project</source>
        <translation>Виконати проєкт</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Вернути</translation>
    </message>
    <message>
        <source>Project parameters</source>
        <translation>Параметри проєкту</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TRunSession</name>
    <message>
        <source>Copying / Renaming in progress...</source>
        <translation>Триває копіювання / перейменування...</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Джерело:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ціль:</translation>
    </message>
    <message>
        <source>Processing file %1 of %2...</source>
        <translation>Обробка файлу %1 з %2...</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TScriptEditorDialog</name>
    <message>
        <source>Expression builder</source>
        <translation>Конструктор виразів</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TSelectFilesPage</name>
    <message>
        <source>Back to previous folder</source>
        <translation>Назад до попередньої теки</translation>
    </message>
    <message>
        <source>Scanning folders in progress...</source>
        <translation>Триває перегляд тек...</translation>
    </message>
    <message>
        <source>Enter folder name and press Enter</source>
        <translation>Введіть назву теки й натисніть Enter</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>&amp;Тека:</translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation>На рівень вище</translation>
    </message>
    <message>
        <source>Explore current folder</source>
        <translation>Відкрити поточну теку у файловому менеджері</translation>
    </message>
    <message>
        <source>Refresh current folder</source>
        <translation>Оновити поточну теку</translation>
    </message>
    <message>
        <source>Enter mask and press Enter</source>
        <translation>Введіть маску й натисніть Enter</translation>
    </message>
    <message>
        <source>&amp;Mask:</source>
        <translation>&amp;Маска:</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>З підтеками</translation>
    </message>
    <message>
        <source>Explore Current Folder</source>
        <translation>Відкрити у файловому менеджері</translation>
    </message>
    <message>
        <source>Refresh Current Folder</source>
        <translation>Оновити поточну теку</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Шлях</translation>
    </message>
    <message>
        <source>Last modified date</source>
        <translation>Дата зміни</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Дата створення</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Дата зйомки</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Друкувати список</translation>
    </message>
    <message>
        <source>Run / Open</source>
        <translation>Запустити / відкрити</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показати в теці</translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation>Додати вибрані</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Add All Files</source>
        <translation>Додати всі файли</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Перемістити вгору</translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation>Перемістити на позицію</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Перемістити вниз</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Вилучити вибрані</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Remove Non-Existing Files</source>
        <translation>Вилучити неіснуючі файли</translation>
    </message>
    <message>
        <source>Remove All Files</source>
        <translation>Вилучити всі файли</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Перемішати</translation>
    </message>
    <message>
        <source>Selected files</source>
        <translation>Вибрані файли</translation>
    </message>
    <message>
        <source>You can drag files here</source>
        <translation>Файли можна перетягнути сюди</translation>
    </message>
    <message>
        <source>Full path</source>
        <translation>Повний шлях</translation>
    </message>
    <message>
        <source>Loading the file list...</source>
        <translation>Завантаження списку файлів...</translation>
    </message>
    <message>
        <source>Reading file details...</source>
        <translation>Читання відомостей про файли...</translation>
    </message>
    <message>
        <source>%1 file(s) added</source>
        <translation>Додано файлів: %1</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>Перевірка файлів...</translation>
    </message>
    <message>
        <source>Remove all files from the list?</source>
        <translation>Вилучити всі файли зі списку?</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TSynKTZScriptSyn</name>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Ключове слово</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Рядок</translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TUpdateFrm</name>
    <message>
        <source>Software Update</source>
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Visit Site</source>
        <translation>Відвідати сайт</translation>
    </message>
    <message>
        <source>A new version is available on Zentavo website.</source>
        <translation>На сайті Zentavo доступна нова версія.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версія:</translation>
    </message>
</context>
</TS>
