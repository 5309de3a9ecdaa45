import json
import os

from PIL import Image, ImageDraw, ImageFont
from project import ProjectTest, build

ELL = ['#..'] * 6 + ['###', '...', '..#']


class LetteringTest(ProjectTest):
    def test_a_glyph_is_drawn_as_its_picture_and_centred_on_its_advance(self):
        self.write('fonts/tiny.face', '\n'.join(['// A comment.', '', 'L', *ELL]))
        self.assertEqual(self.build(), [])
        font = ImageFont.truetype(str(self.out / 'fonts/tiny.ttf'), 16)
        page = Image.new('L', (8, 18))
        ImageDraw.Draw(page).text((0, 14), 'L', 255, font, anchor='ls')
        drawn = [''.join('#' if page.getpixel((x, y)) > 127 else '.' for x in range(8)) for y in range(0, 18, 2)]
        self.assertEqual(drawn, ['.' + ''.join(2 * cell for cell in row) + '.' for row in ELL])
        self.assertEqual(font.getlength('L'), 8)

    def test_faults_name_their_line(self):
        cases = [(['L', *ELL[1:]], 1), (['L', '#..', '#.', *ELL[2:]], 3), (['L', *ELL, '', 'L', *ELL], 12)]
        for lines, line in cases:
            with self.subTest(lines):
                self.write('fonts/tiny.face', '\n'.join(lines))
                self.assertEqual([fault.split(': ')[0] for fault in self.build()], [f'fonts/tiny.face:{line}'])

    def test_every_face_in_the_table_is_built(self):
        # The real faces rebuild every drawing that sets letters in them: the machine's cache has those already.
        self.assets, self.cache, self.workers = build.ASSETS, build.cache.default_folder(), os.cpu_count()
        self.assertEqual(self.build(self.assets / 'fonts'), [])
        faces = json.loads((self.out / 'fonts/faces.json').read_text())
        self.assertEqual({face['file'] for face in faces.values()} - set(self.built()), set())
