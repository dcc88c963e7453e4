-- The routing provider's API and resources (its address is set when the fake listens), the
-- company's vehicles and the orders a route may name: 101, 105 and 106 can be routed, 102 is
-- another company's, 103 is on load 50 and 104 was rejected.
INSERT INTO korva_ven.parametros (codigo_empresa, layout_integracao, id_api_ravex, frete_padrao) VALUES (1, 'X', 7, 2);
INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (7, 'Ravex', 'http://127.0.0.1:9', 'usuario', 'segredo');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (1, 7, 'Authenticate', '/token');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2, 7, 'obterRotas', '/rotas?');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (3, 7, 'obterItensRota', '/rotas/:id_rota/pedidos');
INSERT INTO korva_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo) VALUES (5, 'ABC1D23', 'A');
INSERT INTO korva_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo) VALUES (6, 'XYZ-9K88', 'A');
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (50, 1);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio) VALUES (101, 1, 'A', NULL);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio) VALUES (102, 2, 'A', NULL);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio) VALUES (103, 1, 'A', 50);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio) VALUES (104, 1, 'R', NULL);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio) VALUES (105, 1, 'A', NULL);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio) VALUES (106, 1, 'A', NULL);
