"""The pictures of the picture tasks of one topic per module: each module has
pictures(sources, add), which calls add(file, image, origin, author, licence)
for every picture in the order they are to stand in the manifest."""
