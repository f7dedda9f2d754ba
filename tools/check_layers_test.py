#!/usr/bin/env python3
"""The layer check on tiny trees: a sound one passes, each kind of wrong include or link is
caught."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_layers.py')

TABLE = """# layer folders
0 base:no-qt
1 core:no-qt other
2 render
3 core/ui other/ui
4 top
"""

# A tree whose every include points down or stays in its folder.
SOUND = {
    'base/text.h': '#include <string>\n',
    'core/doc.h': '#include "base/text.h"\n#include "doc_part.h"\n',
    'core/doc_part.h': '',
    'other/thing.cpp': '#include <QString>\n#include "base/text.h"\n',
    'render/draw.cpp': '#include <QPainter>\n#include "core/doc.h"\n',
    'core/ui/form.cpp': '#include "core/ui/form.h"\n#include "render/draw.h"\n#include "other/thing.h"\n',
    'core/ui/form.h': '',
    'top/main.cpp': '#include "core/ui/form.h"\n#include "other/ui/dialog.h"\n',
    'base/CMakeLists.txt': 'add_library(base STATIC text.cpp)\n',
    'core/CMakeLists.txt': 'add_library(core STATIC doc.cpp)\ntarget_link_libraries(core PUBLIC base)\n',
    'other/CMakeLists.txt': 'add_library(other STATIC thing.cpp)\ntarget_link_libraries(other PUBLIC base Qt6::Core)\n',
    'render/CMakeLists.txt': ('add_library(render STATIC draw.cpp)\n'
                              'target_link_libraries(render PUBLIC core other Qt6::Gui)\n'),
    'core/ui/CMakeLists.txt': ('add_library(core_ui STATIC form.cpp)\n'
                               'target_link_libraries(core_ui PUBLIC core render\n'
                               '                      $<$<CONFIG:Debug>:other> Qt6::Widgets)\n'),
    'top/CMakeLists.txt': ('add_library(top_cli STATIC cli.cpp)\n'
                           'add_executable(top main.cpp)  # a comment naming top (up) is no link\n'
                           'target_link_libraries(top PRIVATE top_cli core_ui render)\n'),
}


def run_checker(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**files, 'layers.txt': TABLE}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w', encoding='utf-8') as f:
                f.write(text)
        result = subprocess.run([sys.executable, CHECKER, root, os.path.join(root, 'layers.txt')],
                                capture_output=True, text=True)
        return result.returncode, result.stdout


class LayerCheck(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        self.assertEqual((0, ''), run_checker(SOUND))

    def test_each_wrong_include_is_caught(self):
        cases = [
            ('up a layer', 'core/doc.cpp', '#include "render/draw.h"', 'points up from core/'),
            ('up to the top', 'render/draw.cpp', '#include "top/main.h"', 'points up from render/'),
            ('a core into its own ui/', 'core/doc.cpp', '#include "core/ui/form.h"', 'points up from core/'),
            ('a core into its own ui/ found beside the file', 'core/doc.cpp', '#include "ui/form.h"',
             'points up from core/ (layer 1) to core/ui/'),
            ('up by a climbing path', 'core/doc.cpp', '#include "../top/main.cpp"', 'points up from core/'),
            ('across by a climbing path', 'core/doc.cpp', '#include "../other/thing.cpp"',
             'across from core/ to its sibling other/'),
            ('out of the tree', 'render/draw.cpp', '#include "../../outside.h"', 'climbs out of the source tree'),
            ('across to a sibling', 'core/doc.cpp', '#include "other/thing.h"', 'across from core/ to its sibling other/'),
            ("across to a sibling's ui/", 'core/ui/form.cpp', '#include "other/ui/dialog.h"',
             'across from core/ui/ to its sibling other/ui/'),
            ('a folder the table does not know', 'render/draw.cpp', '#include "tests/helper.h"',
             'not in any layer'),
            ('Qt in a standard C++ folder', 'base/text.cpp', '#include <QByteArray>', 'a Qt header in base/'),
            ('a lower-case Qt header', 'base/text.cpp', '#include <qstring.h>', 'a Qt header in base/'),
            ('a Qt header in quotes', 'base/text.cpp', '#include "qglobal.h"', 'a Qt header in base/'),
        ]
        for name, path, line, message in cases:
            with self.subTest(name):
                code, output = run_checker({**SOUND, path: line + '\n'})
                self.assertEqual(1, code, output)
                self.assertIn(f'{path}:1:', output)
                self.assertIn(message, output)
                self.assertEqual(1, len(output.splitlines()), output)

    def test_each_wrong_link_is_caught(self):
        library = 'add_library(core STATIC doc.cpp)\n'
        cases = [
            ('up a layer', 'core/CMakeLists.txt', library + 'target_link_libraries(core PUBLIC base render)\n',
             'core/CMakeLists.txt:2: core links render: points up from core/ (layer 1) to render/'),
            ('a core to its own ui/, on a later line', 'core/CMakeLists.txt',
             library + 'target_link_libraries(core\n  PRIVATE\n    core_ui)\n',
             'core/CMakeLists.txt:2: core links core_ui: points up from core/'),
            ('across to a sibling', 'core/CMakeLists.txt', library + 'target_link_libraries(core PUBLIC other)\n',
             'core links other: points across from core/ to its sibling other/'),
            ('an executable up', 'render/CMakeLists.txt',
             'add_executable(render_tool x.cpp)\ntarget_link_libraries(render_tool top_cli)\n',
             'render/CMakeLists.txt:2: render_tool links top_cli: points up from render/'),
            ('Qt in a standard C++ folder', 'base/CMakeLists.txt',
             'add_library(base STATIC text.cpp)\ntarget_link_libraries(base PRIVATE Qt6::Core)\n',
             'base/CMakeLists.txt:2: base links Qt6::Core: Qt in base/'),
        ]
        for name, path, text, message in cases:
            with self.subTest(name):
                code, output = run_checker({**SOUND, path: text})
                self.assertEqual(1, code, output)
                self.assertIn(message, output)
                self.assertEqual(1, len(output.splitlines()), output)

if __name__ == '__main__':
    unittest.main()
