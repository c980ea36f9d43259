<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File created date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File last modified date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File number in the file list of the prject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size in Kb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects (*.zvp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set constant extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use enumeration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change text to upper case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change text to lower case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitalize the first letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace substring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom rule (expression)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert cyrillic symbols to translit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGridPopupMenu</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLSX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYLK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelectFilesPage</name>
    <message>
        <source>Scanning (%1 added)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui</name>
    <message>
        <source>the written file cannot be read back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no default printer to print on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to add the files/folders to the project &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to add the folder &apos;%1&apos; to the project &apos;%2&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TAboutDialog</name>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renames, copies and moves files in batches by ordered rules, with preview, logs and undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TActionFrm</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enumeration schema:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schema applying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace file name with schema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use schema as prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use schema as suffix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schema separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>examples: 001, 0145, ##24, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text to replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of characters to cut:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names must not contain the following characters: <byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot generate the preview without files. Please add files to the project.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TExprFrm</name>
    <message>
        <source>Expression builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predefined expressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load file<byte value="xd"/>
&apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TFindDialog</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TForm1</name>
    <message>
        <source>Select files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify renaming actions (rules)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose execution parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute Project in Preview Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Execution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xecute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zentavo.example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; was changed. Do you want to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File no</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TFrmOption</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full path in title bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically check for updates (requires Internet connection)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TFrmPreview</name>
    <message>
        <source>First file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TFrmPrintOpt</name>
    <message>
        <source>Print options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show file numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show full file paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omit file extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TGridPopupMenu</name>
    <message>
        <source>Do you wish to open all selected files (%1)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in Project Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in Source Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in Prreview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text &apos;%1&apos; not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting %1 rows...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)|*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run / Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::THelpViewer</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TNewNamesModel</name>
    <message>
        <source>File %1 (%2) gets the same target: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TNewPositionDialog</name>
    <message>
        <source>New position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set new item position:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TOptionsPage</name>
    <message>
        <source>Target location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use source location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the following folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwite existing files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignored in Silent mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error handling:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break on error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execution log:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append log records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append extended log records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended log file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended log script:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TProgressFrm</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TRulesPage</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move (Rename)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules for file names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules for file extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected filename actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Selected Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Selected Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New names of the project&apos;s files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new name of every file of the project, as a run gives it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all actions from the list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TRunPages</name>
    <message>
        <source>Undo Execution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error or warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute Project in Preview Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TRunSession</name>
    <message>
        <source>Copying / Renaming in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing file %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TScriptEditorDialog</name>
    <message>
        <source>Expression builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TSelectFilesPage</name>
    <message>
        <source>Back to previous folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning folders in progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter folder name and press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore current folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh current folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter mask and press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore Current Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Current Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last modified date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run / Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Non-Existing Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can drag files here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the file list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading file details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s) added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all files from the list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TSynKTZScriptSyn</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentavo::ui::TUpdateFrm</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is available on Zentavo website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
