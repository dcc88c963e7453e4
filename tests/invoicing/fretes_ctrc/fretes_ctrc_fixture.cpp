#include "fretes_ctrc_fixture.h"

#include <fmt/format.h>

#include "platform/base/format.h"

namespace korva::test {

FretesCtrcFixture::FretesCtrcFixture() {
  print::SetTextJobOutput(impressos_);
  const char* linhas[] = {
      "BEGIN korva.pkg_korva.set_empresa(1); END;",
      "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
      "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, cidade, uf) "
      "VALUES (1, 'FRIGORIFICO TESTE', '11.111.111/0001-11', 'Cuiabá', 'MT')",
      "INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('MT', 'MATO GROSSO', 'DE')",
      "INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('SP', 'SAO PAULO', 'FE')",
      "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Cuiabá', 'MT')",
      "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (2, 'São Paulo', 'SP')",
      "INSERT INTO korva_ven.entidade (id_entidade, nome, razao_social, endereco, numero, cidade, uf, cpf_cnpj, "
      "rg_inscricao, tipo_entidade) VALUES (10, 'ABATEDOURO REMETENTE', 'ABATEDOURO REMETENTE', 'RUA A', '10', "
      "'Cuiabá', 'MT', '22.222.222/0001-22', '1234', 'J')",
      "INSERT INTO korva_ven.entidade (id_entidade, nome, razao_social, endereco, numero, cidade, uf, cpf_cnpj, "
      "rg_inscricao, tipo_entidade) VALUES (20, 'MERCADO DESTINO', 'MERCADO DESTINO', 'AV B', '20', 'São Paulo', "
      "'SP', '33.333.333/0001-33', '5678', 'E')",
      "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (10, 10, 'ABATEDOURO REMETENTE')",
      "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (20, 20, 'MERCADO DESTINO')",
      "INSERT INTO korva_pec.natureza_carga (id_natureza_carga, descricao, situacao, inclui_titulo_pagar) "
      "VALUES (1, 'CARNE BOVINA', 'A', 1)",
      "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (6352, 'FRETE', 'S')",
      "INSERT INTO korva_ven.natureza_operacao_frete (uf_remetente, uf_destinatario, codigo_natureza_operacao) "
      "VALUES ('MT', 'SP', 6352)",
      "INSERT INTO korva_pec.preco_frete (codigo_empresa, codigo_cidade, tipo_frete, id_preco_frete, valor_frete, "
      "valor_pedagio, complemento_cidade) VALUES (1, 2, 1, 7, 150, 20, 'SAO PAULO')",
      "INSERT INTO korva_fro.marca (codigo_marca, descricao) VALUES (1, 'VOLVO CAMINHOES DO BRASIL')",
      "INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, numero_placa, uf_placa, "
      "placa_carreta, rntrc, codigo_marca) VALUES (50, 'CAMINHAO FH', 'ABC1D23', 'MT', 'XYZ9K87', '123456', 1)",
      "INSERT INTO korva.config_korva (gerar_titulo_frete_ctrc) SELECT 0 FROM dual "
      "WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva)",
      "INSERT INTO korva_ven.parametros (codigo_empresa, observacao_ctrc, utiliza_cte, identificacao_ambiente_cte) "
      "VALUES (1, 'CARGA SEGURADA', 0, 0)",
  };
  for (const char* linha : linhas) Execute(linha);
}

FretesCtrcFixture::~FretesCtrcFixture() {
  lista_.reset();
  print::SetTextJobOutput(nullptr);
}

void FretesCtrcFixture::Frete(const FreteTeste& f) {
  Execute(fmt::format(
      "INSERT INTO korva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao, "
      "liberado, situacao_cte, quempaga, tipo_preco, id_entidade_remetente, id_entidade_destinatario, "
      "id_natureza_carga, id_cidade_coleta, id_cidade_entrega, codigo_natureza_operacao, valor_total, "
      "propriedade_rural_remetente, propriedade_rural_destinatario, nota_propria) "
      "VALUES ({}, 1, {}, 'U', TRUNC(SYSDATE) - {}, '{}', {}, '{}', {}, 1, {}, {}, {}, {}, {}, 6352, {}, 0, 0, 1)",
      f.chave, f.numero, f.diasAtras, f.situacao, f.liberado, f.situacaoCte, f.quemPaga, f.remetente,
      f.destinatario, f.natureza, f.coleta, f.entrega, f.total));
}

invoicing::TF_Fretes_CTRC& FretesCtrcFixture::Lista() {
  if (!lista_) lista_ = CreateForm<invoicing::TF_Fretes_CTRC>();
  return *lista_;
}

void FretesCtrcFixture::Mostra() {
  invoicing::TF_Fretes_CTRC& lista = Lista();
  lista.FormShow(&lista);
}

std::string FretesCtrcFixture::Fretes() {
  data::Query& q = Lista().Q_Fretes;
  std::string texto;
  const data::Bookmark atual = q.GetBookmark();
  for (q.First(); !q.Eof(); q.Next())
    texto += (texto.empty() ? "" : " ") + q.FieldByName("NUMERO_CTRC").AsString() + ":" + q.FieldByName("SITUACAO").AsString();
  if (!q.IsEmpty()) q.GotoBookmark(atual);
  return texto;
}

void FretesCtrcFixture::Marca(std::initializer_list<int> numeros) {
  invoicing::TF_Fretes_CTRC& lista = Lista();
  lista.DBGrid1->SelectedRows().Clear();
  for (int numero : numeros) {
    ASSERT_TRUE(lista.Q_Fretes.Locate("NUMERO_CTRC", Variant(numero))) << numero;
    lista.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
  }
}

}  // namespace korva::test
