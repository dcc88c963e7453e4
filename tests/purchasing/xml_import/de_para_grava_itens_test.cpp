// The items the import's save writes from the mapped grid, the unit conversions it keeps, and
// what it learns: the supplier's product codes and the category's tax-code mappings.
#include <map>
#include <tuple>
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
using Linha = std::map<std::string, std::string>;

class XmlImportItens : public XmlImportFixture {
 protected:
  XmlImportItens() {
    Execute("UPDATE korva_ven.entidade SET ativa = 1");
    for (const char* sql : {
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (1001, 'Sal', 'KG')",
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (1002, 'Caixa', 'UN')",
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo')",
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade')",
             "INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (3, 1001)",
             "INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (3, 1002)",
             "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) "
             "VALUES (1001, 'SC', 1)",
             "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) "
             "VALUES (1002, 'UN', 1)",
             "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) "
             "VALUES (1001, 'KG', 1)",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao) VALUES ('050', 1)",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao) VALUES ('053', 3)",
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, "
             "codigo_situacao_pis_cofins, codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('73', 'E', 73, 1, 1)",
             "INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1102, 4)",
             "INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1102, 2)",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (1102, 'Compra')",
         })
      Execute(sql);
    EtapasSemEfeito();
    EtapasGravacaoV3.codigosFornecedor = etapasBiblioteca_.codigosFornecedor;
    EtapasGravacaoV3.itens = etapasBiblioteca_.itens;
  }
  ~XmlImportItens() override {
    if (tela_ != nullptr) tela_->Free();
    ImportacaoSemTela = false;
  }

  // The supplier's NF-e loaded into a screen with the dates and category 1, whose mapping gives
  // the grid `linhas`: a complete row of material 1001 in sacks, changed by each row's fields.
  void Prepara(const std::vector<Linha>& linhas, bool semTela = false) {
    tela_ = CreateOwned<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(ApplicationOwner());
    tela_->OnDestroy = [this](TObject*) { tela_ = nullptr; };
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = tela_;
    tela_->CodigoEmpresa = 1;
    tela_->UfEmpresa = "MT";
    tela_->nEspecie = "NFE";
    ImportacaoSemTela = semTela;
    tela_->XMLDocument1->XML.Add(Arquivo("nfe_fornecedor.xml"));
    tela_->ExecutaWS("NFE");
    tela_->CarregaDadosNotaFiscal();
    // A second document prepared in a test is the supplier's next one, of a key of its own: an
    // import books a key once.
    if (documentos_++ > 0) {
      std::string& chave = tela_->ChaveAcessoNFe;
      const std::string sufixo = std::to_string(10 + documentos_);
      chave.replace(chave.size() - sufixo.size(), sufixo.size(), sufixo);
    }
    tela_->edt_Data->SetText("15/03/2024");
    tela_->edt_DataEmi->SetText("05/03/2024");
    tela_->etapas.buscaDeParaCategoria = [this, linhas] {
      tela_->old_Categoria = tela_->SeqCategoriaEntrada.AsDouble();
      const LinhasSemVerificacao semVerificacao(*tela_);
      int id = 0;
      for (const Linha& campos : linhas) {
        Linha linha = {{"ProdutoDe", "A-10"}, {"ProdutoPara", "1001"}, {"DescricaoProdutoPara", "Sal"},
                       {"ProdutoQtde", "10"}, {"QuantidadeConvertida", "10"}, {"ProdutoValor", "100"},
                       {"UnidadeMedida", "sc"}, {"UnidadeMaterial", "KG"}, {"UnidadeEstoque", "KG"},
                       {"CodigoAlmoxarifado", "3"}, {"FatorConversao", "1"}, {"CfopDe", "5102"}, {"CfopPara", "1102"},
                       {"IcmsDe", "00"}, {"IcmsPara", "0"}, {"IpiDe", "50"}, {"IpiPara", "50"},
                       {"CofinsDe", "01"}, {"CofinsPara", "50"}, {"AgruparMaterial", "0"},
                       {"id_item", std::to_string(++id)}};
        for (const auto& [campo, valor] : campos) linha[campo] = valor;
        data::DataSet& grade = tela_->RxMemoryData;
        grade.Append();
        // The material first: what choosing it completes, the row's own values then replace.
        grade.FieldByName("ProdutoPara").SetAsString(linha["ProdutoPara"]);
        for (const auto& [campo, valor] : linha)
          if (campo == "ProdutoPara")
            continue;
          else if (valor.empty())
            grade.FieldByName(campo).Clear();
          else
            grade.FieldByName(campo).SetAsString(valor);
        grade.Post();
      }
    };
    tela_->edt_CategoriaEntrada->SetText("1");
    tela_->edt_CategoriaEntradaExit(tela_->edt_CategoriaEntrada);
  }
  std::string Falha() {
    try {
      tela_->B_GravaClick(tela_->B_Grava);
    } catch (const Exception& e) {
      return e.what();
    }
    return "(no error)";
  }
  void Grava() {
    // The supplier's next document of the same number is asked about before it is written.
    if (Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada").AsInteger() > 0)
      driver_.ExpectMessage("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres "
                            "em maiúsculo ou minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota "
                            "Fiscal?",
                            mrYes);
    driver_.ExpectMessage("Documento 12345 - Dados Importados com sucesso.", mrOk);
    tela_->B_GravaClick(tela_->B_Grava);
  }
  // One column of the items, in their order, as text separated by "|".
  std::string Itens(const std::string& coluna) {
    data::Query query;
    query.SQL.SetText("SELECT " + coluna + " FROM korva_mat.item_entrada ORDER BY sequencial_item_entrada");
    query.Open();
    std::string texto;
    for (; !query.Eof(); query.Next()) texto += (texto.empty() ? "" : "|") + query.Fields(0).AsString();
    return texto;
  }

  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* tela_ = nullptr;
  int documentos_ = 0;  // documents prepared so far
  const purchasing::TEtapasGravacaoV3 etapasBiblioteca_ = EtapasGravacaoV3;
};

TEST_F(XmlImportItens, RowsOfOneMaterialBecomeOneItemWithTheLastRowsCodes) {
  Prepara({{{"ProdutoQtde", "10"}, {"QuantidadeConvertida", "10"}, {"ProdutoValor", "100"}, {"CfopPara", "1101"}},
           {{"ProdutoQtde", "5"}, {"QuantidadeConvertida", "5"}, {"ProdutoValor", "60"}, {"IcmsPara", "20"}}});
  Grava();
  const struct {
    const char* coluna;
    const char* esperado;
  } casos[] = {
      {"quantidade", "15"},
      {"TO_CHAR(valor_mercadoria)", "160"},
      {"ROUND(valor_unitario_item, 4)", "10,6667"},
      {"codigo_natureza_operacao", "1102"},
      {"codigo_situacao_tributaria", "20"},
      {"codigo_unidade_medida", "KG"},
      {"codigo_tipo_credito", "2"},
      {"NVL(TO_CHAR(codigo_base_credito), 'nulo')", "nulo"},
      {"liberado_valor_icms_nfe", "1"},
      {"NVL(TO_CHAR(id_parametro_imp_ent_icms), 'nulo')", "nulo"},
  };
  for (const auto& caso : casos) EXPECT_EQ(Itens(caso.coluna), caso.esperado) << caso.coluna;
  EXPECT_EQ(Itens("sequencial_nota_entrada"),
            Scalar("SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada").AsString());
}

TEST_F(XmlImportItens, ATickedRowReplacesTheQuantityAndOtherMaterialsAreOtherItems) {
  Prepara({{{"ProdutoQtde", "10"}, {"QuantidadeConvertida", "10"}},
           {{"ProdutoQtde", "12"}, {"QuantidadeConvertida", "12"}, {"AgruparMaterial", "1"}},
           {{"ProdutoPara", "1002"}, {"ProdutoDe", "B-20"}, {"UnidadeMedida", "un"}, {"UnidadeMaterial", "UN"}}});
  Grava();
  EXPECT_EQ(Itens("codigo_material || ':' || quantidade || ':' || valor_mercadoria"), "1001:12:200|1002:10:100");
}

TEST_F(XmlImportItens, CreditsFollowTheMappedSituations) {
  Prepara({{{"ProdutoValor", "100"}, {"DescontoItem", "10"}, {"DespesasAcessorias", "5"}, {"ValorFrete", "2,5"},
            {"BaseCalculoIPI", "0"}, {"AliquotaIPI", "10"}, {"ValorIPI", "15"}, {"CofinsPara", "73"},
            {"AliquotaPis", "1,65"}, {"AliquotaCofins", "7,6"}, {"AliquotaIcms", "12"}, {"ValorIcms", "12"}},
           {{"ProdutoPara", "1002"}, {"ProdutoDe", "B-20"}, {"UnidadeMedida", "un"}, {"UnidadeMaterial", "UN"},
            {"IpiPara", "53"}, {"AliquotaIPI", "10"}, {"IcmsPara", "40"}, {"AliquotaIcms", "12"}, {"CofinsPara", "99"},
            {"AliquotaPis", "1,65"}, {"BaseCalculoPIS", "100"}}});
  Grava();
  const struct {
    const char* coluna;
    const char* esperado;
  } casos[] = {
      // 1001: IPI 050 taxed: base 100 - 10 + 5 + 2.50, value 9.75; PIS/COFINS taxed at rate zero.
      // 1002: IPI 053 not taxed, ICMS 40 exempt, PIS/COFINS 99 unknown so credited.
      {"credita_ipi", "1|0"},
      {"TO_CHAR(base_calculo_ipi)", "97,5|0"},
      {"TO_CHAR(valor_ipi_nfe)", "9,75|0"},
      {"TO_CHAR(valor_total)", "105|100"},
      {"credita_icms", "1|0"},
      {"TO_CHAR(aliquota_icms_nfe)", "12|0"},
      {"credita_pis || credita_cofins", "00|11"},
      {"TO_CHAR(aliquota_pis)", "0|1,65"},
      {"TO_CHAR(valor_pis_nfe)", "0|1,65"},
      {"situacao_tributaria_ipi", "50|53"},
  };
  for (const auto& caso : casos) EXPECT_EQ(Itens(caso.coluna), caso.esperado) << caso.coluna;
  EXPECT_TRUE(tela_ == nullptr || tela_->geraCustoMedio);
}

TEST_F(XmlImportItens, UnknownConversionUnitOrWarehouseOrMissingQuantityWritesNothing) {
  // LT converts for the material but is no unit of the register.
  Execute("INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) "
          "VALUES (1001, 'LT', 1)");
  const struct {
    Linha linha;
    bool semTela;
    std::string mensagem;
  } casos[] = {
      {{{"UnidadeMedida", "cx"}},
       false,
       "Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de unidade CX ou informar "
       "manualmente um tipo de unidade já cadastrado."},
      {{{"CodigoAlmoxarifado", "9"}},
       true,
       "ATENÇÃO: O almoxarifado 9 não está permitido para o material/produto 1001!\r\nVerifique no Cadastro de "
       "Materiais, aba Estoque, os almoxarifados permitidos."},
      {{{"QuantidadeConvertida", ""}},
       false,
       "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja "
       "preenchida! Por Favor Verifique os itens!"},
      {{{"UnidadeMaterial", "LT"}}, false, "Unidade de Medida informada não existe! Por Favor verifique!"},
  };
  for (const auto& caso : casos) {
    Prepara({caso.linha}, caso.semTela);
    EXPECT_EQ(Falha(), "Erro ao importar nota 12345 - " + caso.mensagem);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.nota_entrada").AsInteger(), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.material_fornecedor").AsInteger(), 0);
    tela_->Free();
  }
  Prepara({{{"CodigoAlmoxarifado", "9"}}});
  driver_.ExpectMessage(
      "ATENÇÃO: O almoxarifado 9 não está permitido para o material/produto 1001!\r\nVerifique no Cadastro de "
      "Materiais, aba Estoque, os almoxarifados permitidos.",
      mrOk);
  Falha();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.item_entrada").AsInteger(), 0);
}

TEST_F(XmlImportItens, ACodeWhoseDigitsStandForSeveralMaterialsIsNotLearnedOver) {
  const auto aprendidos = [this] {
    data::Query query;
    query.SQL.SetText("SELECT codigo_material_fornecedor, codigo_material FROM korva_mat.material_fornecedor "
                      "ORDER BY 2, 1");
    query.Open();
    std::string texto;
    for (; !query.Eof(); query.Next())
      texto += (texto.empty() ? "" : " ") + query.Fields(0).AsString() + ">" + query.Fields(1).AsString();
    return texto;
  };
  const auto aprendeu = [this](const std::vector<std::string>& linhas) {
    Execute("DELETE FROM korva_mat.material_fornecedor");
    int chave = 901;
    for (const std::string& linha : linhas)
      Execute("INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
              "codigo_material, codigo_material_fornecedor) VALUES (" + std::to_string(chave++) + ", 500, " + linha + ")");
  };
  // "QTR-01" taught 1002 before: "QDI-01", the clerk's 1001, shares its digits and is learned too,
  // so that from now on either code is left for the clerk rather than mapped to the other material.
  aprendeu({"1002, '01'"});
  Prepara({{{"ProdutoDe", "QDI-01"}}});
  Grava();
  EXPECT_EQ(aprendidos(), "01>1001 01>1002");
  // "01" stands for two materials: the clerk's mapping of another such code to 1001 does not learn
  // over 1001's own code.
  Execute("INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (1003, 'Tempero', 'KG')");
  aprendeu({"1001, '77'", "1002, '01'", "1003, '01'"});
  Prepara({{{"ProdutoDe", "QXP-01"}}});
  Grava();
  EXPECT_EQ(aprendidos(), "77>1001 01>1002 01>1003");
}

TEST_F(XmlImportItens, TheImportTeachesSupplierCodesTaxMappingsAndConversionFactors) {
  Prepara({{{"ProdutoDe", "AB-123"}, {"IpiDe", "2"}, {"IcmsDe", ""}, {"FatorConversao", "50"}},
           {{"ProdutoPara", "1002"}, {"ProdutoDe", "ABC"}, {"UnidadeMedida", "un"}, {"UnidadeMaterial", "UN"},
            {"IpiDe", ""}, {"CfopDe", "5949"}, {"CofinsDe", ""}, {"AgruparMaterial", "0"}},
           {{"ProdutoPara", "1002"}, {"ProdutoDe", "ABC"}, {"UnidadeMedida", "un"}, {"UnidadeMaterial", "UN"},
            {"CfopDe", "6949"}, {"AgruparMaterial", "1"}}});
  Grava();
  EXPECT_EQ(Scalar("SELECT codigo_fornecedor || ':' || codigo_material || ':' || codigo_material_fornecedor || ':' || "
                   "codigo_unidade_medida || ':' || descricao FROM korva_mat.material_fornecedor")
                .AsString(),
            "500:1001:123:KG:Sal")
      << "a code is stored as its digits and a code without digits teaches nothing";
  EXPECT_EQ(Scalar("SELECT fator_conversao FROM korva_mat.conversao_unidade WHERE codigo_material = 1001 "
                   "AND unidade_medida_conversao = 'SC'")
                .AsInteger(),
            50);
  const auto lista = [this](const std::string& sql) {
    data::Query query;
    query.SQL.SetText(sql);
    query.Open();
    std::string texto;
    for (; !query.Eof(); query.Next())
      texto += (texto.empty() ? "" : " ") + query.Fields(0).AsString() + ">" + query.Fields(1).AsString();
    return texto;
  };
  EXPECT_EQ(lista("SELECT codigo_natureza_operacao_de, codigo_natureza_operacao_para FROM "
                  "korva_mat.depara_natureza_operacao WHERE sequencial_categoria_entrada = 1 ORDER BY 1"),
            "5102>1102 5949>1102")
      << "a ticked row teaches no mapping";
  EXPECT_EQ(lista("SELECT codigo_st_de, codigo_st_para FROM korva_mat.depara_situacao_tributaria ORDER BY 1"),
            "00>0 000>0");
  EXPECT_EQ(lista("SELECT codigo_situacao_ipi_de, codigo_situacao_ipi_para FROM "
                  "korva_mat.depara_situacao_tributaria_ipi ORDER BY 1"),
            "002>050 049>050");
  EXPECT_EQ(lista("SELECT codigo_st_pis_cofins_de, codigo_st_pis_cofins_para FROM korva_mat.depara_st_pis_cofins"),
            "01>50");

  // The next import maps the supplier's product 77 to material 1001 and 5102 to another CFOP.
  Prepara({{{"ProdutoDe", "77"}, {"CfopPara", "1101"}}});
  Grava();
  EXPECT_EQ(Scalar("SELECT codigo_material_fornecedor FROM korva_mat.material_fornecedor").AsString(), "77");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.material_fornecedor").AsInteger(), 1);
  EXPECT_EQ(lista("SELECT codigo_natureza_operacao_de, codigo_natureza_operacao_para FROM "
                  "korva_mat.depara_natureza_operacao ORDER BY 1"),
            "5102>1101 5949>1102");
}

// Rows of one save that teach the same mapping again: the table keeps one row per code, holding
// the code the last row gave it, also when a row in between gave another one.
TEST_F(XmlImportItens, RowsRepeatingAMappingLeaveTheLastCodeTheyGaveIt) {
  Execute("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (1101, 'Compra')");
  Prepara({{{"CfopPara", "1102"}},
           {{"CfopPara", "1101"}, {"IpiPara", "53"}},
           {{"CfopPara", "1101"}},
           {{"CfopDe", "5405"}, {"CfopPara", "1102"}}});
  Grava();
  const auto lista = [this](const std::string& sql) {
    data::Query query;
    query.SQL.SetText(sql);
    query.Open();
    std::string texto;
    for (; !query.Eof(); query.Next())
      texto += (texto.empty() ? "" : " ") + query.Fields(0).AsString() + ">" + query.Fields(1).AsString();
    return texto;
  };
  EXPECT_EQ(lista("SELECT codigo_natureza_operacao_de, codigo_natureza_operacao_para FROM "
                  "korva_mat.depara_natureza_operacao ORDER BY 1"),
            "5102>1101 5405>1102");
  EXPECT_EQ(lista("SELECT codigo_situacao_ipi_de, codigo_situacao_ipi_para FROM "
                  "korva_mat.depara_situacao_tributaria_ipi ORDER BY 1"),
            "050>050");
  EXPECT_EQ(lista("SELECT codigo_st_de, codigo_st_para FROM korva_mat.depara_situacao_tributaria ORDER BY 1"), "00>0");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_mat.depara_st_pis_cofins").AsInteger(), 1);
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

// Choosing a material on the grid brings its name, units, warehouse, direct application, the
// conversion factor of the document's unit and the quantity in the stock unit.
TEST_F(XmlImportItens, AChosenMaterialCompletesTheRowAndItsStockQuantity) {
  Execute("UPDATE korva_mat.conversao_unidade SET fator_conversao = 2.5 WHERE codigo_material = 1001 "
          "AND unidade_medida_conversao = 'SC'");
  Execute("UPDATE korva_mat.material SET codigo_almoxarifado = 9, aplicacao_direta = 1 WHERE codigo_material = 1001");
  Execute("INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
          "VALUES (3, 3, 'Insumos', 1)");
  Execute("INSERT INTO korva_mat.material (codigo_material, nome, situacao) VALUES (1003, 'Bloqueado', 'B')");
  Prepara({});
  data::MemoryDataSet& grade = tela_->RxMemoryData;
  grade.Append();
  grade.FieldByName("UnidadeMedida").SetAsString("sc");
  grade.FieldByName("ProdutoQtde").SetAsFloat(3.3333);
  grade.FieldByName("ProdutoPara").SetAsString("1001");
  EXPECT_EQ(grade.FieldByName("DescricaoProdutoPara").AsString(), "Sal");
  EXPECT_EQ(grade.FieldByName("UnidadeEstoque").AsString(), "KG");
  EXPECT_EQ(grade.FieldByName("UnidadeMaterial").AsString(), "SC");
  EXPECT_DOUBLE_EQ(grade.FieldByName("FatorConversao").AsFloat(), 2.5);
  EXPECT_DOUBLE_EQ(grade.FieldByName("QuantidadeConvertida").AsFloat(), 8.333) << "8.33325 to three decimals";
  EXPECT_DOUBLE_EQ(grade.FieldByName("QuantidadeCompra").AsFloat(), 3.3333);
  EXPECT_EQ(grade.FieldByName("CodigoAlmoxarifado").AsInteger(), 3)
      << "the material's warehouse is not the company's: its lowest with stock";
  EXPECT_EQ(grade.FieldByName("AplicacaoDireta").AsInteger(), 1);
  EXPECT_TRUE(tela_->GBDistribuicao->Visible);

  for (const auto& [campo, valor, mensagem] :
       {std::tuple<const char*, const char*, const char*>{"UnidadeMaterial", "LT",
                                                         "Unidade de Medida não cadastrada para este material!"},
        {"ProdutoPara", "1003", "Material não existe ou está bloqueado!"}}) {
    try {
      grade.FieldByName(campo).SetAsString(valor);
      ADD_FAILURE() << "expected " << mensagem;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), mensagem);
    }
  }
  EXPECT_EQ(grade.FieldByName("ProdutoPara").AsString(), "") << "a blocked material is taken off the row";
  grade.Cancel();
}

}  // namespace
}  // namespace korva::test
