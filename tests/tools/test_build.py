import shutil

from project import ProjectTest

WALL = '<rect width="40" height="20" fill="%s"/>'


class BuildTest(ProjectTest):
    def setUp(self):
        super().setUp()
        self.shared = self.draw('_paint', '', WALL % 'red')
        self.draw('_place', '', '<xi:include href="/images/_paint.svg"/>')
        self.room = self.draw('room', 'data-out="room.png" data-scales="1"', '<xi:include href="_place.svg"/>')
        self.hall = self.draw('hall', 'data-out="hall.png" data-scales="1"', WALL % 'blue')

    def test_only_changed_content_is_compiled_again(self):
        self.assertEqual(self.build(), [])
        self.assertEqual(self.compiled, ['hall', 'room'])

        self.hall.touch()
        self.draw('_paint', '', WALL % 'lime')
        self.build()
        self.assertEqual(self.compiled, ['room'])
        self.assert_colour(self.picture('room.png'), (5, 5), (0, 255, 0))

        self.draw('_paint', '', WALL % 'red')
        self.build()
        self.assertEqual(self.compiled, [])
        self.assert_colour(self.picture('room.png'), (5, 5), (255, 0, 0))

    def test_another_checkout_is_served_from_the_cache(self):
        self.build()
        self.assets = shutil.copytree(self.assets, self.root / 'elsewhere')
        self.out = self.root / 'other-out'
        self.build()
        self.assertEqual((self.compiled, self.built()), ([], ['hall.png', 'room.png']))

    def test_a_path_selects_the_sources_that_read_it(self):
        self.build(self.shared)
        self.assertEqual(self.built(), ['room.png'])
        self.assertEqual(self.build(self.assets / 'nowhere'), ['nowhere: nothing is built from this'])

    def test_only_a_whole_build_removes_stale_files_and_only_its_own(self):
        self.build()
        (self.out / 'notes.txt').touch()
        self.hall.unlink()
        self.build(self.room)
        self.assertEqual(self.built(), ['hall.png', 'notes.txt', 'room.png'])
        self.build()
        self.assertEqual(self.built(), ['notes.txt', 'room.png'])

    def test_a_bad_source_holds_up_nothing_and_is_never_cached(self):
        self.draw('hall', 'data-out="hall.png"', '<use href="#lamp"/>')
        for _ in range(2):
            self.assertEqual(self.build(), ['images/hall.svg:2: nothing has the id "lamp"'])
            self.assertEqual(self.built(), ['room.png'])

    def test_two_sources_may_not_make_one_file(self):
        self.draw('hall', 'data-out="room.png" data-scales="1"', WALL % 'blue')
        self.assertEqual(self.build(), ['images/room.svg:1: images/room.png is also made by images/hall.svg'])
