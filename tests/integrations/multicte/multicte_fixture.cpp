#include "multicte_fixture.h"

namespace korva::test {

MultiCTeFixture::MultiCTeFixture() {
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, cep) "
          "VALUES (1, 'Korva Carnes', '11.111.111/0001-11', '01001000')");
  Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) "
          "VALUES (7, 'São Paulo', 'SP', 3550308)");
  Execute("INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('01001000', 7)");
  Execute("INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, token) "
          "VALUES (5, 'MultiCTe', 'http://127.0.0.1:1/', 'tk-1')");
  Execute("INSERT INTO korva_ven.parametros (codigo_empresa, codigo_filial_integ_multi_cte, "
          "id_integracao_api_multi_cte) VALUES (1, 33, 5)");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, cep, endereco) "
          "VALUES (1, 500, 'Transportes Rota', '33.333.333/0001-33', '01001000', 'Rua A')");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, cep, endereco) "
          "VALUES (2, 600, 'Mercado Bom Preço', '44.444.444/0001-44', '01001000', '  Av. B  ')");
  Execute("INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, id_entidade, razao_social, cgc) "
          "VALUES (8, 8, 1, 'Transportes Rota Ltda', '33.333.333/0001-33')");
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'Venda')");
  Execute("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, "
          "sequencial_transportadora, tipo_transporte) VALUES (10, 1, 'ABC 1D23', 8, 'PR')");
  form_ = CreateForm<integrations::TF_MultiCTe>();
  form_->FSequencialRomaneio = 10;
}

int MultiCTeFixture::Nota(int numero, const std::string& situacao, int reentrega) {
  const int pedido = proximoPedido_++;
  const std::string p = std::to_string(pedido);
  const std::string n = std::to_string(numero);
  Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, reentrega, "
          "sequencial_categoria_pedido, codigo_cliente, numero_pedido) VALUES (" +
          p + ", 1, 10, " + std::to_string(reentrega) + ", 1, 600, " + p + ")");
  Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, numero_documento, serie) "
          "VALUES (" + n + ", 1, '" + situacao + "', " + n + ", 1)");
  Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
          "sequencial_romaneio, situacao, id_nota_fiscal, especie, serie) VALUES (" +
          n + ", 1, " + p + ", 10, 'F', " + n + ", 'NFE', '1')");
  return pedido;
}

void MultiCTeFixture::Registro(int id, int protocolo, const std::string& situacaoCarga,
                               const std::string& cancelamento, const std::string& mdfe) {
  auto texto = [](const std::string& value) { return value.empty() ? std::string("NULL") : "'" + value + "'"; };
  Execute("INSERT INTO korva_ven.romaneio_multicte (id_romaneio_multicte, sequencial_romaneio, protocolo_integracao, "
          "situacao_carga_multicte, situacao_cancelamento, mdfe_numero, mdfe_serie, mdfe_situacao) VALUES (" +
          std::to_string(id) + ", 10, " + std::to_string(protocolo) + ", " + texto(situacaoCarga) + ", " +
          texto(cancelamento) + ", 77, 1, " + texto(mdfe) + ")");
}

void MultiCTeFixture::Item(int id, int pedido, int protocoloCarga, int integrado, const std::string& cteSituacao,
                           int romaneio) {
  Execute("INSERT INTO korva_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, "
          "protocolo_integracao_carga, cte_numero, cte_situacao) VALUES (" +
          std::to_string(id) + ", " + std::to_string(romaneio) + ", " + std::to_string(pedido) + ", " +
          std::to_string(integrado) + ", " + std::to_string(protocoloCarga) + ", " + std::to_string(900 + id) +
          ", '" + cteSituacao + "')");
}

void MultiCTeFixture::Mostra() { form_->Show(); }

std::string MultiCTeFixture::Selecao() {
  data::Query& notas = form_->Q_NotasFiscais;
  std::string sel;
  for (notas.First(); !notas.Eof(); notas.Next()) sel += std::to_string(notas.FieldByName("SEL").AsInteger());
  return sel;
}

std::vector<std::string> MultiCTeFixture::Progresso() {
  std::vector<std::string> linhas;
  for (int i = 0; i < form_->RichProgresso->Lines.Count(); ++i) linhas.push_back(form_->RichProgresso->Lines[i]);
  return linhas;
}

}  // namespace korva::test
