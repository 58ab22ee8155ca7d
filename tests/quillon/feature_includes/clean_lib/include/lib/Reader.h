// A header of the room beside quillon/.
