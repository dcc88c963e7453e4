-- The sequences the screens and the database draw new keys from start past the keys the demo's
-- rows hold (the branches' rows are written with high fixed keys), at round numbers, so that the
-- first row a screen or an import writes on a fresh demo database takes a key of its own: the
-- day's first new load list is 100, the first new order, note and receivable 10000. Run after every
-- other demo file (its name sorts last).
DROP SEQUENCE korva_ven.sq_romaneio;
CREATE SEQUENCE korva_ven.sq_romaneio START WITH 100 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_ven.sq_pedido;
CREATE SEQUENCE korva_ven.sq_pedido START WITH 10000 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_ven.sq_item_pedido;
CREATE SEQUENCE korva_ven.sq_item_pedido START WITH 100000 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_ven.sq_item_pedido_lote;
CREATE SEQUENCE korva_ven.sq_item_pedido_lote START WITH 1000000 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_ven.sq_item_saida_produto;
CREATE SEQUENCE korva_ven.sq_item_saida_produto START WITH 100000 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_mat.sq_nota_saida;
CREATE SEQUENCE korva_mat.sq_nota_saida START WITH 10000 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_mat.sq_nota_entrada;
CREATE SEQUENCE korva_mat.sq_nota_entrada START WITH 10000 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_mat.sq_item_entrada;
CREATE SEQUENCE korva_mat.sq_item_entrada START WITH 10000 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_mat.sq_tributacao_entrada;
CREATE SEQUENCE korva_mat.sq_tributacao_entrada START WITH 10000 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_mat.sq_nota_entrada_documentos;
CREATE SEQUENCE korva_mat.sq_nota_entrada_documentos START WITH 10000 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_nfe.sq_nota_fiscal;
CREATE SEQUENCE korva_nfe.sq_nota_fiscal START WITH 10000 INCREMENT BY 1 NOCACHE;
DROP SEQUENCE korva_fin.sq_titulo_receber;
CREATE SEQUENCE korva_fin.sq_titulo_receber START WITH 10000 INCREMENT BY 1 NOCACHE;
