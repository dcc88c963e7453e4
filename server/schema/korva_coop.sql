-- Schema KORVA_COOP: the cooperative's members and their rural properties.

-- A member's rural property: its producer registration and address, printed on the duplicatas
-- of the counter sales made to it.
CREATE TABLE korva_coop.propriedade_rural (
  id_propriedade_rural NUMBER(10) NOT NULL,
  inscricao_produtor   VARCHAR2(20),
  endereco             VARCHAR2(100),
  cidade               VARCHAR2(60),
  cep                  VARCHAR2(10),
  uf                   VARCHAR2(2),
  CONSTRAINT pk_coop_propriedade_rural PRIMARY KEY (id_propriedade_rural)
);

-- What a manual-invoice form prints of the property in place of its customer's address.
ALTER TABLE korva_coop.propriedade_rural ADD (
  bairro             VARCHAR2(60),
  inscricao_estadual VARCHAR2(20),
  cnpj               VARCHAR2(18)
);

-- The property's phone, printed with its address on the outbound notes delivered to it.
ALTER TABLE korva_coop.propriedade_rural ADD fone VARCHAR2(20);
