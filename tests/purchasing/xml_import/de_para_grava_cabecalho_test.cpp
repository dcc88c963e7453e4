// The import's save: the checks before the transaction, the grid checks inside it, the inbound
// invoice's header row, the rollback of a failed save and the outcome without the browser.
#include <string>

#include "platform/base/text.h"
#include "purchasing/xml_import/de_para_v3_grava.h"
#include "xml_import_fixture.h"

namespace korva::test {
namespace {

using purchasing::EtapasGravacaoV3;
using purchasing::F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using purchasing::ImportacaoSemTela;
using purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

constexpr const char* kSucesso = "Documento 12345 - Dados Importados com sucesso.";

class XmlImportGrava : public XmlImportFixture {
 protected:
  XmlImportGrava() {
    Execute("UPDATE korva_ven.entidade SET ativa = 1");
    Execute("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (7, '55')");
    Execute("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (8, '57')");
    Execute("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (9, '06')");
    Execute("INSERT INTO korva_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao) "
            "VALUES (1, 3, 4)");
    Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, devolucao) "
            "VALUES (6, 'Devolução simples', 1)");
    Execute("INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, servicos, "
            "id_modalidade_transporte) VALUES (7, 'Serviço', 1, 2)");
    EtapasSemEfeito();
  }
  ~XmlImportGrava() override {
    if (tela_ != nullptr) tela_->Free();
    ImportacaoSemTela = false;
  }

  // A screen as the host's menu creates it (freed by its own close), loaded from a file of data/
  // and given the dates and a category whose mapping fills one complete line per `linhas`.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Prepara(const std::string& xml, const std::string& especie,
                                                   const std::string& categoria = "1", int linhas = 1) {
    tela_ = CreateOwned<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(ApplicationOwner());
    tela_->OnDestroy = [this](TObject*) { tela_ = nullptr; };
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = tela_;
    tela_->CodigoEmpresa = 1;
    tela_->UfEmpresa = "MT";
    tela_->nEspecie = especie;
    tela_->XMLDocument1->XML.Add(xml);
    tela_->ExecutaWS(especie);
    tela_->CarregaDadosNotaFiscal();
    tela_->edt_Data->SetText("15/03/2024");
    tela_->edt_DataEmi->SetText("05/03/2024");
    tela_->etapas.buscaDeParaCategoria = [this, linhas] {
      tela_->old_Categoria = tela_->SeqCategoriaEntrada.AsDouble();
      for (int i = 0; i < linhas; ++i) Linha("5102", "1102");
    };
    tela_->edt_CategoriaEntrada->SetText(categoria);
    tela_->edt_CategoriaEntradaExit(tela_->edt_CategoriaEntrada);
    return *tela_;
  }
  void Linha(const std::string& cfopDe, const std::string& cfopPara) {
    const LinhasSemVerificacao semVerificacao(*tela_);
    data::DataSet& grade = tela_->RxMemoryData;
    grade.Append();
    for (const auto& [campo, valor] : {std::pair<const char*, std::string>{"ProdutoDe", "A-10"}, {"ProdutoPara", "77"},
                                       {"CfopDe", cfopDe}, {"CfopPara", cfopPara}, {"IcmsPara", "0"},
                                       {"IpiPara", "003"}, {"CofinsPara", "50"}, {"AgruparMaterial", "0"}})
      grade.FieldByName(campo).SetAsString(valor);
    grade.Post();
  }
  void Grava() { tela_->B_GravaClick(tela_->B_Grava); }
  // The message of the save's failure.
  std::string Falha() {
    try {
      Grava();
    } catch (const Exception& e) {
      return e.what();
    }
    return "(no error)";
  }
  int Notas() { return Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada").AsInteger(); }
  Variant Coluna(const std::string& coluna) { return Scalar("SELECT " + coluna + " FROM korva_mat.nota_entrada"); }
  bool EmTransacao() { return data::DatabaseByName("Data_Base").InTransaction(); }

  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* tela_ = nullptr;
};

TEST_F(XmlImportGrava, NFeBecomesAnOpenImportedInvoiceAndTheScreenCloses) {
  Prepara(Arquivo("nfe_fornecedor.xml"), "NFE");
  int passos = 0;
  double notaDosPassos = 0;
  EtapasGravacaoV3.itens = [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&, double nota) {
    ++passos;
    notaDosPassos = nota;
    EXPECT_TRUE(EmTransacao());
  };
  driver_.ExpectMessage(kSucesso, mrOk);
  Grava();

  EXPECT_EQ(tela_, nullptr) << "the screen frees itself";
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, nullptr);
  EXPECT_FALSE(EmTransacao());
  ASSERT_EQ(Notas(), 1);
  EXPECT_EQ(passos, 1);
  EXPECT_EQ(notaDosPassos, Coluna("sequencial_nota_entrada").AsDouble());
  const struct {
    const char* coluna;
    std::string esperado;
  } casos[] = {
      {"codigo_fornecedor", "500"},
      {"NVL(TO_CHAR(codigo_cliente), 'nulo')", "nulo"},
      {"codigo_empresa", "1"},
      {"nota_entrada", "12345"},
      {"serie", "1"},
      {"especie", "NFe"},
      {"TO_CHAR(data_emissao, 'DD/MM/YYYY')", "05/03/2024"},
      {"TO_CHAR(data_entrada, 'DD/MM/YYYY')", "15/03/2024"},
      {"TO_CHAR(data_livro, 'DD/MM/YYYY')", "15/03/2024"},
      {"TO_CHAR(valor_total)", "1060"},
      {"TO_CHAR(total_produtos)", "1000"},
      {"TO_CHAR(descontos)", "5"},
      {"TO_CHAR(despesas_acessorias)", "2,5"},
      {"TO_CHAR(valor_ipi)", "20"},
      {"TO_CHAR(frete)", "30"},
      {"TO_CHAR(substituicao_icms)", "12,5"},
      {"TO_CHAR(valor_servico)", "0"},
      {"conferida", "N"},
      {"situacao", "A"},
      {"origem", "M"},
      {"importada", "1"},
      {"codigo_indice", "1"},
      {"sequencial_categoria_entrada", "1"},
      {"uf", "SP"},
      {"tipo_frete", "C"},
      {"chave_acesso_nfe", "35240311222333000144550010000123451123456780"},
      {"id_modelo_documento_efd", "7"},
      {"NVL(TO_CHAR(codigo_tipo_ligacao), 'nulo')", "nulo"},
      {"NVL(TO_CHAR(id_modalidade_transporte), 'nulo')", "nulo"},
      {"NVL(TO_CHAR(id_contrato), 'nulo')", "nulo"},
      {"NVL(TO_CHAR(base_icms + valor_icms + isentos_ipi + valor_transferido), 'nulo')", "0"},
      {"usuario", "KORVA"},
      {"NVL(TO_CHAR(senha), 'nulo')", "1"},
      {"NVL(arquivo_xml, 'nulo')", "nulo"},
  };
  for (const auto& caso : casos) EXPECT_EQ(Coluna(caso.coluna).AsString(), caso.esperado) << caso.coluna;
}

TEST_F(XmlImportGrava, ChecksBeforeTheTransactionStopWithTheirMessage) {
  const struct {
    std::string entrada, emissao, categoria, mensagem;
    bool focoEmissao;
  } casos[] = {
      {"", "05/03/2024", "1", " - Operação não realizada! Data Entrada deve ser informada.", false},
      {"16/03/2024", "05/03/2024", "1", " - Operação não realizada! Data Entrada não pode ser superior a data atual.",
       false},
      {"15/03/2024", "",
       "1", " - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.",
       true},
      {"15/03/2024", "16/03/2024", "1",
       " - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.",
       true},
      {"15/03/2024", "05/03/2024", "0", " - Operação não realizada! Categoria de Entrada deve ser informada.", false},
  };
  auto& tela = Prepara(Arquivo("nfe_fornecedor.xml"), "NFE");
  for (const auto& caso : casos) {
    tela.edt_Data->SetText(caso.entrada);
    tela.edt_DataEmi->SetText(caso.emissao);
    tela.edt_CategoriaEntrada->SetText(caso.categoria);
    EXPECT_EQ(Falha(), caso.mensagem) << caso.entrada << " " << caso.emissao << " " << caso.categoria;
  }
  EXPECT_EQ(Notas(), 0);
  EXPECT_FALSE(EmTransacao());
  // Today's date passes the entry-date check.
  tela.edt_Data->SetText("15/03/2024");
  tela.edt_DataEmi->SetText("15/03/2024");
  tela.edt_CategoriaEntrada->SetText("1");
  driver_.ExpectMessage(kSucesso, mrOk);
  Grava();
  EXPECT_EQ(Notas(), 1);
}

TEST_F(XmlImportGrava, WhatTheCategoryRequiresIsCheckedBeforeTheTransaction) {
  const struct {
    std::string categoria, mensagem;
  } casos[] = {
      {"3", " - Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria Informada é "
            "Obrigatório."},
      {"4", " - Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na Categoria "
            "Informada é Obrigatório."},
      {"2", " - Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é "
            "Obrigatório."},
  };
  for (const auto& caso : casos) {
    auto& tela = Prepara(Arquivo("nfe_fornecedor.xml"), "NFE", caso.categoria);
    EXPECT_EQ(Falha(), caso.mensagem) << caso.categoria;
    tela.Free();
  }
  auto& tela = Prepara(Arquivo("nfe_fornecedor.xml"), "NFE", "3");
  tela.edtContrato->SetText("15");
  tela.edtDataVencimento->SetText("14/03/2024");
  EXPECT_EQ(Falha(), " - Operação não realizada! A data de entrada da nota não pode ser maior que a data de "
                     "vencimento da parcela do título do contrato!");
  tela.edtDataVencimento->SetText("15/03/2024");
  driver_.ExpectMessage(kSucesso, mrOk);
  Grava();
  EXPECT_EQ(Coluna("id_contrato").AsInteger(), 15);
  EXPECT_EQ(Coluna("TO_CHAR(vencimento_parcela, 'DD/MM/YYYY')").AsString(), "15/03/2024");
}

TEST_F(XmlImportGrava, TitleOfAnotherSupplierNeedsConfirmation) {
  auto& tela = Prepara(Arquivo("nfe_fornecedor.xml"), "NFE");
  ASSERT_FALSE(tela.RxMTitulos.IsEmpty());
  tela.RxMTitulos.Edit();
  tela.RxMTitulos.FieldByName("Fornecedor").SetAsFloat(600);
  tela.RxMTitulos.Post();
  const std::string pergunta =
      "O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\r"
      "Deseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor da nota?";
  driver_.ExpectMessage(pergunta, mrNo);
  EXPECT_EQ(Falha(), " - Operação não realizada!");
  EXPECT_EQ(Notas(), 0);
  driver_.ExpectMessage(pergunta, mrYes);
  driver_.ExpectMessage(kSucesso, mrOk);
  Grava();
  EXPECT_EQ(Notas(), 1);
}

TEST_F(XmlImportGrava, TitleOfAnotherSupplierIsAskedAlsoInADrivenImport) {
  auto& tela = Prepara(Arquivo("nfe_fornecedor.xml"), "NFE");
  tela.RxMTitulos.Edit();
  tela.RxMTitulos.FieldByName("Fornecedor").SetAsFloat(600);
  tela.RxMTitulos.Post();
  ImportacaoSemTela = true;
  driver_.ExpectMessage(
      "O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\r"
      "Deseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor da nota?",
      mrNo);
  EXPECT_EQ(Falha(), " - Operação não realizada!");
  EXPECT_EQ(Notas(), 0);
}

TEST_F(XmlImportGrava, AFailedGridCheckRollsBackAndCarriesTheNoteNumber) {
  const struct {
    std::string campo, valor, mensagem;
  } casos[] = {
      {"ProdutoPara", "", " - Existe campo Para do produto que deve ser informado."},
      {"CfopPara", "", " - Existe campo Para do CFOP que deve ser informado."},
      {"IcmsPara", "", " - Existe campo Para do ICMS que deve ser informado."},
      {"IpiPara", "", " - Existe campo Para do IPI que deve ser informado."},
      {"CofinsPara", "", " - Existe campo Para do Pis/Cofins que deve ser informado."},
      {"CfopPara", "2102",
       " - O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
       "utilização Dentro do Estado! Por favor, verifique!"},
  };
  for (const auto& caso : casos) {
    auto& tela = Prepara(Arquivo("nfe_fornecedor.xml"), "NFE");
    tela.RxMemoryData.Edit();
    {
      const LinhasSemVerificacao semVerificacao(tela);
      tela.RxMemoryData.FieldByName(caso.campo).SetAsString(caso.valor);
    }
    EXPECT_EQ(Falha(), "Erro ao importar nota 12345 - " + caso.mensagem) << caso.campo;
    EXPECT_FALSE(EmTransacao());
    tela.Free();
  }
  EXPECT_EQ(Notas(), 0);
}

TEST_F(XmlImportGrava, GroupedLinesSkipTheMappedFieldsAndInterstateNeedsAnEntryCfopFromOutside) {
  auto& tela = Prepara(Arquivo("nfe_fornecedor.xml"), "NFE");
  tela.RxMemoryData.Append();
  tela.RxMemoryData.FieldByName("AgruparMaterial").SetAsString("1");
  tela.RxMemoryData.Post();
  Linha("6102", "1102");
  EXPECT_EQ(Falha(),
            "Erro ao importar nota 12345 -  - O CFOP informado 1102 está inválido para esta operação! Somente é "
            "permitido gravar CFOP de Entrada para utilização Fora do Estado! Por favor, verifique!");
  tela.RxMemoryData.Last();
  tela.RxMemoryData.Edit();
  {
    const LinhasSemVerificacao semVerificacao(tela);
    tela.RxMemoryData.FieldByName("CfopPara").SetAsString("2102");
  }
  tela.RxMemoryData.Post();
  driver_.ExpectMessage(kSucesso, mrOk);
  Grava();
  EXPECT_EQ(Notas(), 1);
}

TEST_F(XmlImportGrava, ReturnCategoryWritesTheClientAndNeedsOne) {
  Prepara(Arquivo("nfe_fornecedor.xml"), "NFE", "6");
  Execute("DELETE FROM korva_fin.cliente");
  EXPECT_EQ(Falha(), "Erro ao importar nota 12345 -  - Atenção! Para notas de devolução a entidade cadastrada deve ser "
                     "um Cliente.");
  EXPECT_EQ(Notas(), 0);
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade) VALUES (900, 10)");
  driver_.ExpectMessage(kSucesso, mrOk);
  Grava();
  EXPECT_EQ(Coluna("codigo_cliente").AsInteger(), 900);
  EXPECT_TRUE(Coluna("codigo_fornecedor").IsNull());
}

TEST_F(XmlImportGrava, InactiveIssuerIsRefused) {
  Prepara(Arquivo("nfe_fornecedor.xml"), "NFE");
  Execute("UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = 10");
  EXPECT_EQ(Falha(), "Erro ao importar nota 12345 -  - Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                     "Verificar o Cadastro de Entidades!");
  EXPECT_EQ(Notas(), 0);
}

TEST_F(XmlImportGrava, UtilityBillCarriesTheConnectionAndServiceCategoryTheValue) {
  auto& tela = Prepara(StringReplace(Arquivo("nfe_fornecedor.xml"), "<modFrete>0</modFrete>",
                                     "<modFrete>9</modFrete>", rfReplaceAll),
                       "NFE", "7");
  tela.Especie = "06";
  driver_.ExpectMessage(kSucesso, mrOk);
  Grava();
  EXPECT_EQ(Coluna("especie").AsString(), "NF");
  EXPECT_EQ(Coluna("id_modelo_documento_efd").AsInteger(), 9);
  EXPECT_EQ(Coluna("codigo_tipo_ligacao").AsInteger(), 3);
  EXPECT_EQ(Coluna("codigo_grupo_tensao").AsInteger(), 4);
  EXPECT_EQ(Coluna("tipo_frete").AsString(), "F");
  EXPECT_EQ(Coluna("id_modalidade_transporte").AsInteger(), 2);
  EXPECT_DOUBLE_EQ(Coluna("total_produtos").AsDouble(), 0);
  EXPECT_DOUBLE_EQ(Coluna("valor_servico").AsDouble(), 1000);
}

TEST_F(XmlImportGrava, AFailingStepRollsBackTheHeader) {
  Prepara(Arquivo("nfe_fornecedor.xml"), "NFE");
  EtapasGravacaoV3.titulos = [](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&, double) {
    throw Exception("falha nos títulos");
  };
  EXPECT_EQ(Falha(), "Erro ao importar nota 12345 - falha nos títulos");
  EXPECT_EQ(Notas(), 0);
  EXPECT_FALSE(EmTransacao());
  EXPECT_NE(tela_, nullptr) << "the screen stays open";
}

// A save whose steps are not all attached must not commit a bare header and call it a success:
// it names every missing step and writes nothing, whether shown or driven.
TEST_F(XmlImportGrava, MissingStepsAreNamedAndNothingIsWritten) {
  Prepara(Arquivo("nfe_fornecedor.xml"), "NFE");
  EtapasGravacaoV3.itens = nullptr;
  EtapasGravacaoV3.titulos = nullptr;
  EXPECT_EQ(Falha(),
            "Operação não realizada! Nada foi gravado.\r"
            "Gravação dos itens da nota importada não disponível.\r"
            "Gravação dos títulos a pagar da importação não disponível.");
  ImportacaoSemTela = true;
  EXPECT_NE(Falha().find("Gravação dos itens da nota importada não disponível."), std::string::npos);
  EXPECT_EQ(Notas(), 0);
  EXPECT_FALSE(EmTransacao());
  EXPECT_NE(tela_, nullptr) << "the screen stays open";

  for (auto* etapa : {&EtapasGravacaoV3.geraDistribuicao, &EtapasGravacaoV3.testeTotalTitulos,
                      &EtapasGravacaoV3.verificaOrdemCompraDireta})
    *etapa = nullptr;
  const std::string mensagem = purchasing::EtapasGravacaoAusentes(EtapasGravacaoV3);
  for (const char* nome : {"Geração da distribuição financeira da importação não disponível.",
                           "Conferência do total dos títulos da importação não disponível.",
                           "Verificação das ordens de compra da importação não disponível."})
    EXPECT_NE(mensagem.find(nome), std::string::npos) << nome;
  EXPECT_NE(purchasing::EtapasGravacaoAusentes(purchasing::TEtapasGravacaoV3{})
                .find("Gravação dos documentos referenciados da importação não disponível."),
            std::string::npos);
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

class XmlImportGravaCTe : public XmlImportGrava {
 protected:
  XmlImportGravaCTe() {
    Execute("INSERT INTO korva_fin.cidade (id_cidade, codigo_municipio_ibge) VALUES (41, 4106902)");
    for (const char* chave : {"51240399888777000166550010000045671000045670", "35240311222333000144550020000123461123456789"})
      Execute(std::string("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, situacao, "
                          "chave_acesso_nfe) VALUES (") +
              (chave[0] == '5' ? "81" : "82") + ", 1, 'F', '" + chave + "')");
    Execute("UPDATE korva_mat.categoria_nota_entrada SET permitir_transp_interestadual = 1 "
            "WHERE sequencial_categoria_entrada = 1");
  }
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& PreparaCTe() {
    auto& tela = Prepara(Arquivo("cte_frete.xml"), "CTE");
    tela.edt_DataEmi->SetText("10/03/2024");
    const LinhasSemVerificacao semVerificacao(tela);
    tela.RxMemoryData.Edit();
    tela.RxMemoryData.FieldByName("CfopDe").SetAsString("6353");
    tela.RxMemoryData.FieldByName("CfopPara").SetAsString("2353");
    tela.RxMemoryData.Post();
    return tela;
  }
  int NovasNotas() { return Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada < 80").AsInteger(); }
};

TEST_F(XmlImportGravaCTe, CTeKeepsItsKeyAndTakesFreightTypeAndCities) {
  PreparaCTe();
  driver_.ExpectMessage("Documento 987 - Dados Importados com sucesso.", mrOk);
  Grava();
  ASSERT_EQ(NovasNotas(), 1);
  const std::string nota = " FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada < 80";
  EXPECT_EQ(Scalar("SELECT especie" + nota).AsString(), "CTe");
  EXPECT_EQ(Scalar("SELECT tipo_frete" + nota).AsString(), "C");
  EXPECT_EQ(Scalar("SELECT chave_acesso_nfe" + nota).AsString(), "41240344555666000177570010000009871000009870");
  EXPECT_EQ(Scalar("SELECT codigo_fornecedor" + nota).AsInteger(), 600);
  EXPECT_EQ(Scalar("SELECT origem_frete" + nota).AsInteger(), 41);
  EXPECT_TRUE(Scalar("SELECT destino_frete" + nota).IsNull()) << "no city of that code";
  EXPECT_EQ(Scalar("SELECT id_modelo_documento_efd" + nota).AsInteger(), 8);
}

TEST_F(XmlImportGravaCTe, CTeDirectionFollowsTheStatesUnlessTheCategoryExemptsTheCompanysState) {
  auto& tela = PreparaCTe();
  {
    const LinhasSemVerificacao semVerificacao(tela);
    tela.RxMemoryData.Edit();
    tela.RxMemoryData.FieldByName("CfopPara").SetAsString("1353");
    tela.RxMemoryData.Post();
  }
  EXPECT_EQ(Falha(),
            "Erro ao importar nota 987 -  - O CFOP informado 1353 está inválido para esta operação! Somente é "
            "permitido gravar CFOP de Entrada para utilização Fora do Estado! Por favor, verifique!");
  Execute("INSERT INTO korva_mat.categoria_excecao_uf_cfop (sequencial_categoria_entrada, uf) VALUES (1, 'MT')");
  driver_.ExpectMessage("Documento 987 - Dados Importados com sucesso.", mrOk);
  Grava();
  EXPECT_EQ(NovasNotas(), 1);
}

TEST_F(XmlImportGravaCTe, RelatedNoteStillOpenStopsWithTheDialogAndWritesNothing) {
  auto& tela = PreparaCTe();
  Execute("UPDATE korva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 82");
  driver_.ExpectMessage(
      "Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\" não está "
      "\"FECHADA\"!\rChave de acesso: 35240311222333000144550020000123461123456789\rÉ necessário fechar essa nota "
      "primeiro.",
      mrOk);
  EXPECT_THROW(Grava(), EAbort);
  Execute("DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 82");
  driver_.ExpectMessage(
      "Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota informada em \"Documentos "
      "Referenciados\"!\rChave de acesso: 35240311222333000144550020000123461123456789\rÉ necessário fazer a entrada "
      "dessa nota primeiro.",
      mrOk);
  EXPECT_THROW(Grava(), EAbort);
  EXPECT_EQ(NovasNotas(), 0);
  (void)tela;
}

}  // namespace
}  // namespace korva::test
