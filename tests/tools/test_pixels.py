"""The compilers of pixel pictures and tile maps, on small sources drawn with the real kit."""
import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / 'tools/assets'))

from compilers import pixels
from job import ASSETS, SourceError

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


class Pixels(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        self.assets, self.out = folder / 'assets', folder / 'out'
        shutil.copytree(ASSETS / 'kit/pixel', self.assets / 'kit/pixel')

    def write(self, name, text):
        (self.assets / name).parent.mkdir(parents=True, exist_ok=True)
        (self.assets / name).write_text(text)
        return self.assets / name

    def build(self, name, text):
        source = self.write(name, text)
        next(job for job in pixels.jobs(self.assets) if job.source == source).run(self.out)

    def picture(self, name):
        with Image.open(self.out / name) as picture:
            return picture.copy()

    def assert_faults(self, name, prelude, cases):
        for text, line, message in cases:
            with self.subTest(message), self.assertRaises(SourceError) as caught:
                self.build(name, prelude + text)
            self.assertRegex(str(caught.exception), f'{name}:{prelude.count(chr(10)) + line}: .*{message}')

    def test_exports_are_doubled_styled_and_cropped(self):
        self.build('images/a.px', DOT + 'export dot sub/other<dot:flip:red=blue odd<dot:-3@3x1\n')
        self.assertEqual(list(self.picture('images/dot.png').getdata()), [RED, RED, CLEAR, CLEAR] * 2)
        self.assertEqual(list(self.picture('images/sub/other.png').getdata()), [CLEAR, CLEAR, BLUE, BLUE] * 2)
        self.assertEqual(list(self.picture('images/odd.png').getdata()), [DARK_RED, DARK_RED, CLEAR])

    def test_shadow_darkens_paint_and_stays_translucent_elsewhere(self):
        self.build('images/a.px', DOT + 'build b 2x1\n  rect e 0 0 1x1\n  rect ~ 0 0 2x1\nexport b\n')
        picture = self.picture('images/b.png')
        self.assertEqual(picture.getpixel((0, 0)), RED)
        self.assertTrue(0 < picture.getpixel((2, 0))[3] < 255)

    def test_a_walker_steps_and_faces_right_as_the_mirror_of_left(self):
        self.build('images/a.px', 'use people\nwalker w\n  tunic\n  head\nexport w\n')
        sheet = self.picture('images/w.png')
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

    def test_a_job_depends_on_what_its_source_uses_in_turn(self):
        self.write('maps/_yard.map', YARD)
        self.write('maps/a.map', 'include _yard\n')
        (job,) = pixels.jobs(self.assets)
        names = {file.name for file in job.inputs}
        self.assertLessEqual({'_yard.map', 'terrain.px', 'ground.px', 'palette.txt'}, names)

    def test_a_map_carries_its_rules_objects_and_atlas(self):
        self.write('maps/_bits.px', 'pen abcdef red\nbuild pole 16x32\n  rect d 0 0 16x32\nstamp pole ^/@\n')
        self.build('maps/a.map', YARD + 'use _bits\nplace pole 4,3\nmark fromTop 5 2\nportal Door 6 4\n')
        document = json.loads((self.out / 'maps/a.json').read_text())
        layers, (tileset,) = {layer['name']: layer for layer in document['layers']}, document['tilesets']
        atlas = self.picture('maps/' + tileset['image'])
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


if __name__ == '__main__':
    unittest.main()
