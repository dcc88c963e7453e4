-- Schema KORVA_AGR: agronomic prescriptions (receituários agronômicos) of agribusiness sales.

-- Crops and pests a prescription is written for.
CREATE TABLE korva_agr.cultura (
  id_cultura NUMBER(10) NOT NULL,
  descricao  VARCHAR2(100),
  CONSTRAINT pk_cultura PRIMARY KEY (id_cultura)
);

CREATE TABLE korva_agr.praga (
  id_praga    NUMBER(10) NOT NULL,
  nome_comum  VARCHAR2(100),
  CONSTRAINT pk_praga PRIMARY KEY (id_praga)
);

-- Agronomists who sign prescriptions, and their technical-responsibility notes (ART); an ART
-- with encerrado = 0 is open.
CREATE TABLE korva_agr.agronomo (
  id_agronomo NUMBER(10) NOT NULL,
  nome        VARCHAR2(100),
  cpf         VARCHAR2(14),
  crea        VARCHAR2(20),
  carimbo     VARCHAR2(60),
  endereco    VARCHAR2(150),
  CONSTRAINT pk_agronomo PRIMARY KEY (id_agronomo)
);

CREATE TABLE korva_agr.agronomo_art (
  id_agronomo_art NUMBER(10) NOT NULL,
  id_agronomo     NUMBER(10) NOT NULL,
  numero_art      NUMBER(15),
  encerrado       NUMBER(1),
  CONSTRAINT pk_agronomo_art PRIMARY KEY (id_agronomo_art)
);

-- The recommendation of a product for a crop and a pest: commercial name, dose per area unit,
-- applications, formulation, application mode and time, concentration, safety interval,
-- handling and recommendation texts, and the unit the customer buys.
CREATE TABLE korva_agr.receituario (
  id_receituario          NUMBER(10) NOT NULL,
  sequencial_produto      NUMBER(10) NOT NULL,
  id_cultura              NUMBER(10) NOT NULL,
  id_praga                NUMBER(10),
  nome_comercial          VARCHAR2(100),
  dose                    NUMBER(15,6),
  unidade                 VARCHAR2(6),
  unidade_area            VARCHAR2(6),
  descricao_unidade_area  VARCHAR2(30),
  numero_aplicacoes       NUMBER(3),
  formulacao              VARCHAR2(60),
  modo_aplicacao          VARCHAR2(100),
  concentracao            VARCHAR2(60),
  epoca_aplicacao         VARCHAR2(100),
  intervalo_seguranca     VARCHAR2(60),
  manuseio                VARCHAR2(4000),
  recomendacao            VARCHAR2(4000),
  unidade_compra          VARCHAR2(6),
  CONSTRAINT pk_receituario PRIMARY KEY (id_receituario)
);

-- The prescriptions issued for the items of outbound notes: number, the agronomist and ART that
-- signed them, the quantity in the prescription's unit and the total to buy.
CREATE TABLE korva_agr.emissao_receituario (
  id_emissao_receituario NUMBER(10) NOT NULL,
  id_item_saida_produto  NUMBER(10) NOT NULL,
  id_receituario         NUMBER(10) NOT NULL,
  id_agronomo            NUMBER(10) NOT NULL,
  id_agronomo_art        NUMBER(10),
  numero_receita         NUMBER(10),
  quantidade             NUMBER(15,6),
  total_comprar          NUMBER(15,4),
  data_emissao           DATE,
  CONSTRAINT pk_emissao_receituario PRIMARY KEY (id_emissao_receituario)
);
CREATE SEQUENCE korva_agr.sq_emissao_receituario START WITH 1 INCREMENT BY 1 NOCACHE;

-- Rural properties a note may be delivered to (korva_mat.nota_saida.id_propriedade_rural): the
-- forms print the property's name, address, registration and place instead of the customer's.
CREATE TABLE korva_agr.propriedade_rural (
  id_propriedade_rural NUMBER(10) NOT NULL,
  nome                 VARCHAR2(100),
  endereco             VARCHAR2(100),
  inscricao_estadual   VARCHAR2(20),
  fone                 VARCHAR2(20),
  cidade               VARCHAR2(60),
  cep                  VARCHAR2(10),
  uf                   VARCHAR2(2),
  CONSTRAINT pk_agr_propriedade_rural PRIMARY KEY (id_propriedade_rural)
);

-- The way to a rural property (the delivery order prints it as the itinerary).
ALTER TABLE korva_agr.propriedade_rural ADD complemento VARCHAR2(200);
