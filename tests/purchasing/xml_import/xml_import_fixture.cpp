#include "xml_import_fixture.h"

#include <fstream>
#include <sstream>

#include "platform/base/datetime.h"
#include "purchasing/xml_import/de_para_v2_grava.h"
#include "platform/sql/functions/server_clock.h"
#include "support/test_paths.h"

namespace korva::test {

using purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

LinhasSemVerificacao::LinhasSemVerificacao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) : tela_(tela) {
  for (const char* campo : {"CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}) {
    data::Field& field = tela.RxMemoryData.FieldByName(campo);
    validacoes_.emplace_back(campo, field.OnValidate);
    field.OnValidate = nullptr;
  }
  data::Field& ipi = tela.RxMemoryData.FieldByName("IpiPara");
  mudancaIpi_ = ipi.OnChange;
  ipi.OnChange = nullptr;
}

LinhasSemVerificacao::~LinhasSemVerificacao() {
  for (auto& [campo, validacao] : validacoes_) tela_.RxMemoryData.FieldByName(campo).OnValidate = validacao;
  tela_.RxMemoryData.FieldByName("IpiPara").OnChange = mudancaIpi_;
}

XmlImportFixture::XmlImportFixture() {
  const TDateTime agora = EncodeDateTime(2024, 3, 15, 10, 0, 0);
  sql::SetServerClock(agora);
  SetClock(agora);
  Execute("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)");
  Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) "
          "VALUES (1, 'Korva Carnes', '99888777000166', 'MT')");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, nome, uf, cpf_cnpj, codigo_entidade, simples_nacional) "
          "VALUES (10, 'Frigorífico Boa Vista', 'SP', '11222333000144', 10, 1)");
  Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade, natureza_estabelecimento) "
          "VALUES (500, 'Frigorífico Boa Vista Ltda', '11222333000144', 10, '2')");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, consumidor_final) VALUES (900, 10, 1)");
  Execute("INSERT INTO korva_ven.entidade (id_entidade, nome, uf, cpf_cnpj, codigo_entidade) "
          "VALUES (20, 'Transportes Rápidos', 'PR', '44555666000177', 20)");
  Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade) "
          "VALUES (600, 'Transportes Rápidos Ltda', '44555666000177', 20)");
  Execute("INSERT INTO korva_ven.transportadora (id_transportadora, id_entidade, razao_social) "
          "VALUES (1, 20, 'Transportes Rápidos Ltda')");
  Execute("INSERT INTO korva_mat.material (codigo_material, nome) VALUES (77, 'Sal')");
  Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (1, 'Compra')");
  Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, "
          "solicitar_boletim_ocorrencia, realizar_apontamento_ret_rem, devolucao) VALUES (2, 'Devolução', 1, 1, 1)");
  Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, contrato_despesa, "
          "utiliza_quantidade_caixa) VALUES (3, 'Despesa', 1, 1)");
  Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, "
          "exige_ordem_compra_animais, solicitar_boletim_ocorrencia) VALUES (4, 'Gado', 1, 1)");
  Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, frete) "
          "VALUES (5, 'Frete', 1)");
  Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, "
          "codigo_tipo_reducao) VALUES (20, 1, 1)");
  Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, "
          "codigo_tipo_reducao) VALUES (0, 1, 0)");
  Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, "
          "codigo_tipo_reducao) VALUES (40, 2, 0)");
}

XmlImportFixture::~XmlImportFixture() {
  tela_.reset();
  purchasing::EtapasGravacaoV3 = etapasDaBiblioteca_;
  purchasing::EtapasGravacaoV2 = etapasV2DaBiblioteca_;
  sql::SetServerClock(std::nullopt);
  SetClock(std::nullopt);
}

void XmlImportFixture::EtapasSemEfeito() {
  purchasing::TEtapasGravacaoV3& etapas = purchasing::EtapasGravacaoV3;
  const auto nada = [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&) {};
  const auto nadaNota = [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&, double) {};
  etapas.geraDistribuicao = nada;
  etapas.testeTotalTitulos = nada;
  etapas.verificaOrdemCompraDireta = nada;
  etapas.vinculosAnimaisBoletins = nadaNota;
  etapas.codigosFornecedor = nadaNota;
  etapas.itens = nadaNota;
  etapas.distribuicaoOrdens = nadaNota;
  etapas.titulos = nadaNota;
  etapas.documentosRelacionados = nadaNota;
  purchasing::TEtapasGravacaoV2& etapasV2 = purchasing::EtapasGravacaoV2;
  const auto nadaV2 = [](purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo&) {};
  const auto nadaNotaV2 = [](purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo&, double) {};
  etapasV2.geraDistribuicao = nadaV2;
  etapasV2.codigosFornecedor = nadaNotaV2;
  etapasV2.itens = nadaNotaV2;
  etapasV2.distribuicaoOrdens = nadaNotaV2;
  etapasV2.titulos = nadaNotaV2;
  etapasV2.documentosRelacionados = nadaNotaV2;
}

std::string XmlImportFixture::Arquivo(const std::string& nome) {
  std::ifstream file(SourceDir() + "/tests/purchasing/xml_import/data/" + nome, std::ios::binary);
  EXPECT_TRUE(file.good()) << nome;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& XmlImportFixture::NovaTela() {
  tela_ = CreateForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>();
  purchasing::F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = tela_.get();
  return *tela_;
}

void XmlImportFixture::PoeXml(const std::string& texto, const std::string& especie) {
  tela_->XMLDocument1->SetActive(false);
  tela_->XMLDocument1->XML.Clear();
  tela_->XMLDocument1->XML.Add(texto);
  tela_->ExecutaWS(especie);
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& XmlImportFixture::Carrega(const std::string& arquivo,
                                                                   const std::string& especie) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela = NovaTela();
  tela.CodigoEmpresa = 1;
  tela.UfEmpresa = "MT";
  tela.nEspecie = especie;
  PoeXml(Arquivo(arquivo), especie);
  tela.CarregaDadosNotaFiscal();
  return tela;
}

void XmlImportFixture::MapeamentoDeTeste(const std::string& icmsDe) {
  tela_->etapas.buscaDeParaCategoria = [this, icmsDe] {
    ++mapeamentos_;
    tela_->old_Categoria = tela_->SeqCategoriaEntrada.AsDouble();
    tela_->RxMemoryData.Append();
    tela_->RxMemoryData.FieldByName("ProdutoDe").SetAsString("A-10");
    tela_->RxMemoryData.FieldByName("IcmsDe").SetAsString(icmsDe);
    tela_->RxMemoryData.Post();
  };
}

std::vector<TituloLido> XmlImportFixture::Titulos() {
  std::vector<TituloLido> titulos;
  data::DataSet& rx = tela_->RxMTitulos;
  for (rx.First(); !rx.Eof(); rx.Next())
    titulos.push_back(TituloLido{rx.FieldByName("Valor").AsVariant(), rx.FieldByName("NumeroDuplicata").AsString(),
                                 rx.FieldByName("DataVencimento").AsVariant(), rx.FieldByName("Aprovado").AsInteger(),
                                 rx.FieldByName("Adiantamento").AsInteger(), rx.FieldByName("Sequencial").AsInteger(),
                                 rx.FieldByName("Fornecedor").AsFloat(), rx.FieldByName("RazaoSocial").AsString()});
  return titulos;
}

}  // namespace korva::test
