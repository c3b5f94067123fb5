"""Writes every 64 x 64 hunt sprite from its 16 x 16 grid."""

import os

import hunt_creatures
import hunt_items
import hunt_mage
from pixel_grid import grid_image, scaled


def all_sprites():
    """Resource path -> (grid, colour key) for every pixel-art sprite."""
    sprites = {path: (grid, hunt_mage.KEY) for path, grid in hunt_mage.SPRITES.items()}
    sprites.update(hunt_creatures.SPRITES)
    sprites.update(hunt_items.SPRITES)
    return sprites


def write_all(out_dir):
    for path, (grid, key) in all_sprites().items():
        target = os.path.join(out_dir, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        scaled(grid_image(grid, key)).save(target, optimize=True)
        yield path
