#include "edoc/cte/cte_fixture.h"

#include "frame/korva_clausula_in.h"
#include "server/fiscal/chave_acesso.h"

namespace korva::test {

// The managers of these tests carry the CT-e pages, as in the shipped libraries; the other
// manager tests of the program keep the bare manager.
CTeFixture::CTeFixture() {
  edoc::TGerenciadorCTe::RegistraGerenciadorCTe();
  NovoGerenciador();
  Execute("UPDATE korva_nfe.parametros SET versao_cte_modal = '4.00', identificacao_ambiente_nfe = 2");
  Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (1, 'Birigui', 'SP', 3506508)");
  Execute("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (2, 'Curitiba', 'PR', 4106902)");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, nome, ativa, cpf_cnpj, rg_inscricao, cidade, uf) "
          "VALUES (500, 'Korva Alimentos', 'Korva Alimentos', 1, '12345678000195', '110042490114', 'Campinas', 'SP')");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, nome, ativa, cpf_cnpj, rg_inscricao, endereco, numero, "
          "bairro, cidade, cep, uf) VALUES (501, 'Frigorífico Remetente Ltda', 'Frigorífico Remetente Ltda', 1, "
          "'44555666000181', '110042490115', 'Avenida Brasil', '250', 'Centro', 'Birigui', '16200000', 'SP')");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, nome, ativa, cpf_cnpj, rg_inscricao, endereco, numero, "
          "bairro, cidade, cep, uf) VALUES (502, 'Frigo Sul Distribuidora Ltda', 'Frigo Sul Distribuidora Ltda', 1, "
          "'77888999000181', '9012345678', 'Rua XV', '1500', 'Centro', 'Curitiba', '80020310', 'PR')");
  Execute("INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
          "VALUES (1, 501, 'FA', 'fiscal@remetente.com.br')");
  Execute("INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, cte_permitir_faturar) "
          "SELECT 1, 'Operador', TRIM(USER), 1 FROM dual");
  Execute("INSERT INTO korva_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema) "
          "VALUES (1, 'FRETE PRÓPRIO', 0, 0)");
}

CTeFixture::~CTeFixture() { edoc::TGerenciadorCTe::RetiraGerenciadorCTe(); }

std::string CTeFixture::ChaveCTe(int id, int numero, int forma) {
  const DateParts data = DecodeDate(DateOf(Now()));
  return server::MontaChaveAcesso({35, data.year, data.month, kCnpj, "57", 1, numero, forma, id});
}

void CTeFixture::CTe(int id, int numero, const std::string& situacao, const std::string& extras) {
  const std::string i = std::to_string(id);
  Execute("INSERT INTO korva_fis.cte (id_cte, codigo_empresa, especie, serie, numero_documento, situacao, fechado, "
          "forma_emissao, tipo_cte, tipo_servico, id_categoria_cte, cfop, natureza_operacao, tomador_papel, data_emissao, "
          "emitente_id_entidade, emitente_razao_social, emitente_cnpj, emitente_inscricao_estadual, emitente_logradouro, "
          "emitente_numero, emitente_bairro, emitente_codigo_municipio, emitente_cidade, emitente_uf, emitente_cep, "
          "remetente_id_entidade, remetente_razao_social, destinatario_id_entidade, destinatario_razao_social, "
          "codigo_municipio_inicio, municipio_inicio, uf_inicio, codigo_municipio_fim, municipio_fim, uf_fim, "
          "valor_prest_servico_total, valor_total_carga, icms_cst, icms_base_calculo, icms_aliquota, icms_valor, "
          "produto_predominante, rntrc) "
          "VALUES (" + i + ", 1, 'CTe', '1', " + std::to_string(numero) + ", '" + situacao +
          "', 1, 1, 0, 0, 1, 6353, 'PRESTACAO DE SERVICO DE TRANSPORTE', 0, TRUNC(SYSDATE) + 0.5, 500, "
          "'Korva Alimentos', '12345678000195', '110042490114', 'Rua A', '10', 'Centro', 3509502, 'Campinas', 'SP', "
          "'13000000', 501, 'Frigorífico Remetente Ltda', 502, 'Frigo Sul Distribuidora Ltda', 3506508, 'Birigui', 'SP', "
          "4106902, 'Curitiba', 'PR', 1500, 48000, '00', 1500, 12, 180, 'CARNE BOVINA', '12345678')");
  Execute("INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, capacidade_kg, tipo_rodado) VALUES (" + i +
          ", " + i + ", 'ABC1D23', 'SP', '27000', '03')");
  Execute("INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES (" + i + ", " + i +
          ", 'João Motorista', '12345678909')");
  // Its cargo's weight, which the layout requires.
  Execute("INSERT INTO korva_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, descricao, quantidade) VALUES (" + i +
          ", " + i + ", '01', 'PESO BRUTO', 1000)");
  // The NF-e the CT-e transports, which the tax authority requires it to declare.
  Execute("INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, nfe_chave_acesso) VALUES (" + i +
          ", " + i + ", 55, '35240512345678000195550010000004561000004565')");
  if (!extras.empty()) Execute("UPDATE korva_fis.cte SET " + extras + " WHERE id_cte = " + i);
}

void CTeFixture::Listar(const std::vector<int>& ctes) {
  LimpaClausulaIn(edoc::kClausulaCTe);
  for (int id : ctes) InsereClausulaIn(edoc::kClausulaCTe, Variant(id));
}

void CTeFixture::NaPaginaCTe(const std::function<void(edoc::TF_eDoc&, edoc::TGerenciadorCTe&)>& acao) {
  driver_.OnShowModal<edoc::TF_eDoc>([&](edoc::TF_eDoc& form) {
    acao(form, edoc::TGerenciadorCTe::De(form));
    form.Close();
  });
  edoc::TGerenciadorCTe::De(*form_).gerenciarCTe();
}

void CTeFixture::Marcar(edoc::TGerenciadorCTe& cte, int id) {
  TGridView* grade = cte.cxGridDBTCTeAvulso;
  for (int linha = 0; linha < grade->RowCount(); ++linha)
    if (grade->RecordFieldValue(grade->RowRecordIndex(linha), "ID_CTE").AsInteger() == id)
      return grade->ClickCheck(linha, cte.cxGridDBTCTeAvulsoSel);
  ADD_FAILURE() << "CT-e " << id << " not on the CT-e page";
}

std::string CTeFixture::SituacaoCTe(int id) { return Coluna(id, "situacao").AsString(); }

Variant CTeFixture::Coluna(int id, const std::string& coluna) {
  return Scalar("SELECT " + coluna + " FROM korva_fis.cte WHERE id_cte = " + std::to_string(id));
}

std::vector<RecordedRequest> CTeFixture::Pedidos(const std::string& caminho) const {
  std::vector<RecordedRequest> pedidos;
  for (const RecordedRequest& pedido : service_.Requests())
    if (pedido.path == caminho) pedidos.push_back(pedido);
  return pedidos;
}

}  // namespace korva::test
