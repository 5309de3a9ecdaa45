"""The compilers of pixel pictures and tile maps, on small sources drawn with the real kit."""
import json
import shutil
from pathlib import Path

from PIL import Image

from project import ProjectTest

KIT = Path(__file__).resolve().parents[2] / 'assets/kit/pixel'
CLEAR, DARK_RED, RED, BLUE = (0, 0, 0, 0), (0x38, 0x16, 0x2e, 255), (0xbc, 0x52, 0x42, 255), (0x4c, 0x7c, 0xc8, 255)
DOT = 'pen abcdef red\ngrid dot 2x1\n  d.\n'
YARD = '''use terrain
size 7x5 #
legend
  # grass solid
  . grass
  w grass water
paint . 2 2 5x3
start 2 2
'''


class PixelsTest(ProjectTest):
    def setUp(self):
        super().setUp()
        shutil.copytree(KIT, self.assets / 'kit/pixel')

    def compile(self, name, text):
        self.write(name, text)
        self.assertEqual(self.build(), [])

    def assert_faults(self, name, prelude, cases):
        for text, line, message in cases:
            with self.subTest(message):
                self.write(name, prelude + text)
                (fault,) = self.build()
                self.assertRegex(fault, f'{name}:{len(prelude.splitlines()) + line}: .*{message}')

    def test_exports_are_doubled_styled_and_cropped(self):
        self.compile('images/a.px', DOT + 'export dot sub/other<dot:flip:red=blue odd<dot:-3@3x1\n')
        self.assertEqual(list(self.picture('dot.png').getdata()), [RED, RED, CLEAR, CLEAR] * 2)
        self.assertEqual(list(self.picture('sub/other.png').getdata()), [CLEAR, CLEAR, BLUE, BLUE] * 2)
        self.assertEqual(list(self.picture('odd.png').getdata()), [DARK_RED, DARK_RED, CLEAR])

    def test_a_slipped_row_wraps_round_and_a_picture_may_be_a_jpeg(self):
        self.compile('images/a.px', DOT + 'build b 2x2\n  rect d 1 0 1x2\n  slip 1 1 1\nexport b photo.jpg<b\n')
        self.assertEqual(list(self.picture('b.png').getdata())[::2], [CLEAR, RED] * 2 + [RED, CLEAR] * 2)
        self.assertEqual(self.picture('photo.jpg').size, (4, 4))

    def test_shadow_darkens_paint_and_stays_translucent_elsewhere(self):
        self.compile('images/a.px', DOT + 'build b 2x1\n  rect e 0 0 1x1\n  rect ~ 0 0 2x1\nexport b\n')
        picture = self.picture('b.png')
        self.assertEqual(picture.getpixel((0, 0)), RED)
        self.assertTrue(0 < picture.getpixel((2, 0))[3] < 255)

    def test_a_walker_steps_and_faces_right_as_the_mirror_of_left(self):
        self.compile('images/a.px', 'use people\nwalker w\n  tunic\n  head\nexport w\n')
        sheet = self.picture('w.png')
        self.assertEqual(sheet.size, (128, 192))
        stand, step, right = (sheet.crop((x, y, x + 32, y + 48)) for x, y in ((0, 48), (32, 48), (32, 96)))
        self.assertNotEqual(stand.tobytes(), step.tobytes())
        self.assertEqual(step.transpose(Image.FLIP_LEFT_RIGHT).tobytes(), right.tobytes())

    def test_faults_in_pictures_name_their_line(self):
        self.assert_faults('images/a.px', DOT + 'export b\n', [
            ('grid b 2x2\n  dd\n  ddd\n', 3, '3 wide'),
            ('grid b 2x1\n  dz\n', 2, "no pen for 'z'"),
            ('build b 2x2\n  put dot 0 0\n  put nobody 0 0\n', 3, 'nobody'),
            ('build b 2x2\n  put b 0 0\n', 2, 'made from itself'),
            ('build b 2x2\n  rect d 0\n', 2, 'wrong arguments'),
            ('grid dot 1x1\n  d\n', 1, 'twice'),
            ('use nothing\n', 1, 'no file'),
        ])

    def test_a_map_is_rebuilt_when_what_it_uses_in_turn_changes(self):
        self.write('maps/_yard.map', YARD)
        self.compile('maps/a.map', 'include _yard\n')
        self.compile('kit/pixel/ground.px', (KIT / 'ground.px').read_text() + DOT)
        self.assertEqual(self.compiled, ['a'])

    def test_a_map_carries_its_rules_objects_and_atlas(self):
        self.write('maps/_bits.px', 'pen abcdef red\nbuild pole 16x32\n  rect d 0 0 16x32\nstamp pole ^/@\n')
        self.compile('maps/a.map', YARD + 'use _bits\nplace pole 4,3\nmark fromTop 5 2\nportal Door 6 4\n')
        document = json.loads((self.out / 'maps/a.json').read_text())
        layers, (tileset,) = {layer['name']: layer for layer in document['layers']}, document['tilesets']
        atlas = self.picture('../maps/' + tileset['image'])
        rules = {tile['id'] + 1: {each['name']: each['value'] for each in tile['properties']}
                 for tile in tileset['tiles']}

        def tile(layer, x, y):
            return layers[layer]['data'][(y - 1) * 7 + x - 1]

        self.assertEqual(rules[tile('rules', 4, 3)], {'bodyType': 'static'})
        self.assertEqual(rules[tile('rules', 5, 2)]['staticType'], 'fromTop')
        self.assertEqual((tile('rules', 4, 2), tile('things', 4, 2)), (0, 0))
        row, column = divmod(tile('overhead', 4, 2) - 1, tileset['columns'])
        pitch = tileset['tilewidth'] + tileset['spacing']
        self.assertEqual(atlas.crop((column * pitch, row * pitch, (column + 1) * pitch, (row + 1) * pitch)).getcolors(),
                         [(pitch * pitch, RED)])
        door = layers['people']['objects'][-1]
        self.assertEqual((door['name'], door['type'], -(-door['x'] // 32), -(-door['y'] // 32)),
                         ('Objects', 'Portal', 6, 4))

    def test_a_map_that_cannot_be_played_does_not_build(self):
        self.assert_faults('maps/a.map', YARD, [
            ('paint w 4 2 1x3\nportal Door 6 3\n', 2, 'Door cannot be reached'),
            ('post w down 4,2 4,3 4,4\narrival Door 6 3\n', 2, 'Door cannot be reached'),
            ('paint w 4 3\nroute 2,3 6,3\n', 2, 'solid tile 4,3'),
            ('paint . 7 3\n', 0, 'border at 7,3'),
            ('rows 2 2\n  ..\n  .?\n', 3, "no key '.'"),
            ('talk sign 9 9\n', 1, 'outside'),
        ])
