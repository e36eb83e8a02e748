"""What the asset generators (tools/gen_*.py) share: PNG encoding (png),
drawing on pixel canvases (draw), the common colours (palette), the nodes
of the layout files and the particle files (layout), and the command line
that writes the files under Resources/ (files).

The generators import it as `assetgen` from tools/, the folder they run from.
Only the standard library is used; the output is the same on every run.
"""
