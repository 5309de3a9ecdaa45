from project import ProjectTest

WALL = '<rect width="40" height="20" fill="#c8c8c8"/>'
KEY = '<g data-export="key.png" data-rect="10 4 12 12" %s><rect x="12" y="6" width="4" height="8" fill="#f00"/>%s</g>'
DUSK = '<rect width="40" height="20" fill="#808080" style="mix-blend-mode: multiply" %s/>'


class DrawingTest(ProjectTest):
    def bake(self, attributes, *lines):
        self.draw('room', attributes, *lines)
        self.assertEqual(self.build(), [])

    def test_each_scale_is_written_under_its_suffix(self):
        self.bake('data-out="closer/room.jpg"', WALL)
        sizes = [self.picture(f'closer/room{suffix}.jpg').size for suffix in ('', '@2x', '@4x')]
        self.assertEqual(sizes, [(40, 20), (80, 40), (160, 80)])

    def test_a_cut_out_laid_over_its_background_gives_the_lit_scene(self):
        shadow = '<rect x="16" y="6" width="4" height="8" opacity=".5"/>'
        self.bake('data-out="room.png"', WALL, KEY % ('', shadow), DUSK % '')
        scene, key = self.picture('room@4x.png'), self.picture('key@4x.png')
        self.assert_colour(scene, (56, 40), (100, 100, 100))
        self.assertEqual((key.size, key.getpixel((2, 2))[3]), ((48, 48), 0))
        scene.alpha_composite(key, (40, 16))
        self.assert_colour(scene, (56, 40), (128, 0, 0))
        self.assert_colour(scene, (72, 40), (50, 50, 50))

    def test_variants_choose_what_is_drawn_and_what_lights_a_cut_out(self):
        for attribute, red in (('', 128), ('data-from="day"', 255), ('data-alone=""', 255)):
            with self.subTest(attribute):
                self.bake('data-out="night:a.png day:b.png"', WALL, KEY % (attribute, ''), DUSK % 'data-when="night"')
                self.assert_colour(self.picture('a.png'), (30, 10), (100, 100, 100))
                self.assert_colour(self.picture('b.png'), (30, 10), (200, 200, 200))
                self.assert_colour(self.picture('key@4x.png'), (16, 24), (red, 0, 0, 255))

    def test_the_cut_outs_of_a_sheet_render_alone(self):
        self.bake('data-scales="1"', WALL, KEY % ('', ''))
        self.assertEqual(self.built(), ['key.png'])
        self.assertEqual(self.picture('key.png').getpixel((11, 0))[3], 0)

    def test_a_plane_converges(self):
        self.bake('data-out="floor.png"', '<g data-quad="15 0 25 0 40 20 0 20" data-size="10 10">',
                  '<rect width="10" height="10" fill="#00f"/><rect width="10" height="5" fill="#f00"/></g>')
        floor = self.picture('floor@4x.png')
        # The far half of a floor four times as wide in front takes a fifth of its height.
        self.assert_colour(floor, (80, 12), (255, 0, 0, 255))
        self.assert_colour(floor, (80, 20), (0, 0, 255, 255))
        self.assertEqual(floor.getpixel((20, 12))[3], 0)

    def test_faults_name_their_file_and_line(self):
        self.draw('_props', '', WALL, '<rect fill="url(#brass)"/>')
        cases = [
            ('<rect width=4/>', 'images/room.svg:3: '),
            ('<xi:include href="_gone.svg"/>', 'images/room.svg:3: cannot include images/_gone.svg'),
            ('<xi:include href="_props.svg"/>', 'images/_props.svg:3: nothing has the id "brass"'),
            ('<g id="a"/>\n<g id="a"/>', 'images/room.svg:4: id "a" is repeated (images/room.svg:3'),
            ('<g data-export="a.png" data-rect="0 0 4"/>', 'images/room.svg:3: data-rect needs 4'),
            ('<g data-export="room.png"/>', 'images/room.svg:3: room.png is made twice'),
            ('<g data-export="../../a.png"/>', 'images/room.svg:3: "../../a.png" must name'),
            ('<rect data-depth=".8"/>', 'images/room.svg:3: data-depth needs a data-vp'),
        ]
        for line, expected in cases:
            with self.subTest(line):
                self.draw('room', 'data-out="room.png"', WALL, line)
                self.assertEqual([fault[:len(expected)] for fault in self.build()], [expected])
