// Loading a carrier's CT-e into the import screen: header, the invoice's title or the carrier's
// parcel rule, and the related documents.
#include "xml_import_fixture.h"

#include "platform/base/datetime.h"

namespace korva::test {
namespace {

using purchasing::EspecieImportacao;

// Titles have two sources, the invoice itself or the carrier's parcel rule. The helpers set up the
// rule and load a document with the category known beforehand, so tests can choose either path.
class XmlImportCTe : public XmlImportFixture {
 protected:
  // The carrier's parcel rule, parcels (number, percent, days); the freight payables are
  // built from it when the configuration and the category say so.
  void Regra(const std::string& criterio, std::initializer_list<std::tuple<int, double, int>> parcelas,
             bool ligada = true) {
    // Without a column list the values depend on the order of the table's columns. The rule's id
    // is fixed at 1, so a second call needs the earlier rows deleted.
    Execute("INSERT INTO korva_ven.transp_parametros_regras VALUES (1, 'Padrão')");
    // Applies to every carrier, so the rule is in force whichever one the document names.
    Execute("UPDATE korva_ven.transportadora SET id_transp_parametros_regras = 1, criterio_aprovacao_parcelas = '" +
            criterio + "'");
    for (const auto& [numero, percentual, dias] : parcelas)
      Execute("INSERT INTO korva_ven.transp_parametros_parcelas VALUES (1, " + std::to_string(numero) + ", " +
              std::to_string(percentual) + ", " + std::to_string(dias) + ")");
    // With `ligada` false the parcels exist but the configuration is left as it was, which lets a
    // test show that the rule alone has no effect.
    if (ligada) Execute("UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1");
  }
  // Loads the CT-e with the freight category already in force (as a driven batch does after a
  // first category exit).
  purchasing::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& CarregaComCategoria(const std::string& arquivo, int categoria) {
    auto& tela = NovaTela();
    tela.CodigoEmpresa = 1;
    tela.nEspecie = "CTE";
    // The category must be set before loading, because the titles are built during the load. Set
    // later, it would need the category exit to rebuild them.
    tela.SeqCategoriaEntrada = Variant(categoria);
    PoeXml(Arquivo(arquivo), "CTE");
    tela.CarregaDadosNotaFiscal();
    return tela;
  }
  // Amounts in the order of the titles, for comparison as a whole list. The comparison of doubles
  // is exact, so the amounts must already be rounded to the cent.
  std::vector<double> Valores() {
    std::vector<double> valores;
    for (const auto& titulo : Titulos()) valores.push_back(titulo.valor.AsDouble());
    return valores;
  }
};

TEST_F(XmlImportCTe, FillsHeaderAndTheTitleOfTheInvoice) {
  auto& tela = Carrega("cte_frete.xml", "CTE");
  // The global holds "CTe" in mixed case, although the screen was loaded with "CTE"; the two
  // spellings are not interchangeable in comparisons.
  EXPECT_EQ(EspecieImportacao, "CTe");
  EXPECT_EQ(tela.CNPJEmitente, "44555666000177");
  EXPECT_EQ(tela.ChaveAcessoNFe, "41240344555666000177570010000009871000009870");  // "CTe" cut off
  EXPECT_EQ(tela.NumeroNota, "987");
  EXPECT_EQ(tela.Especie, "57");
  EXPECT_EQ(tela.DataEmissao, "10/03/2024");
  EXPECT_EQ(tela.ValorTotal, "1000.01");
  EXPECT_EQ(tela.valorServico, "1000.01");
  // Amounts a freight document does not have are the text "0", not empty, while a missing plate is
  // empty text.
  EXPECT_EQ(tela.TotalProdutos, "0");
  EXPECT_EQ(tela.ValorIPI, "0");
  EXPECT_EQ(tela.cMunicipioOrigem, "4106902");
  EXPECT_EQ(tela.cMunicipioDestino, "5103403");
  EXPECT_EQ(tela.UFIni, "PR");
  EXPECT_EQ(tela.UFFim, "MT");
  EXPECT_EQ(tela.PesoBruto, "0");
  EXPECT_EQ(tela.PlacaTransporte, "");
  EXPECT_DOUBLE_EQ(tela.codFornec, 600);
  EXPECT_FALSE(tela.btnPreview->Visible);
  EXPECT_TRUE(tela.grpDocReferenciados->Visible);
  EXPECT_TRUE(tela.pnlBotoesTitulo->Visible);
  EXPECT_EQ(tela.cxGridDBBandedTableView1->Height, 210);

  const auto titulos = Titulos();
  // Stops here if the count is wrong, since the lines below index the first title.
  ASSERT_EQ(titulos.size(), 1u);
  EXPECT_DOUBLE_EQ(titulos[0].valor.AsDouble(), 1000.01);
  EXPECT_EQ(titulos[0].numero, "987");
  // The title falls due on 10 March 2024, the same day as the issue date.
  EXPECT_DOUBLE_EQ(titulos[0].vencimento.AsDateTime(), EncodeDate(2024, 3, 10));
  EXPECT_TRUE(tela.sbInserirTitulo->Enabled);
}

TEST_F(XmlImportCTe, RelatedNotesAreFoundOrCutFromTheirKeys) {
  Execute("INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (1, '55')");
  // Gives category 1 a model, so that "Mod" of the note that is found can be read through its
  // category.
  Execute("UPDATE korva_mat.categoria_nota_entrada SET id_modelo_documento_efd = 1 WHERE sequencial_categoria_entrada = 1");
  // Company, key and category make this note the match for the first related document; its date
  // and species are then expected instead of anything taken from the key.
  Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, sequencial_categoria_entrada, "
          "nota_entrada, serie, especie, data_emissao, valor_total, chave_acesso_nfe, situacao) VALUES (81, 1, 1, 4567, "
          "'1', 'NFE', TO_DATE('01/03/2024', 'DD/MM/YYYY'), 25000, '51240399888777000166550010000045671000045670', 'F')");
  // The same key in another company is not this company's note.
  Execute("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
          "chave_acesso_nfe) VALUES (82, 2, 12346, '35240311222333000144550020000123461123456789')");
  auto& tela = Carrega("cte_frete.xml", "CTE");
  data::DataSet& docs = tela.RxMemoryDocRelacionados;
  ASSERT_EQ(docs.RecordCount(), 2);
  docs.First();
  EXPECT_EQ(docs.FieldByName("NotaEntradaNaoEncontrada").AsInteger(), 0);
  EXPECT_DOUBLE_EQ(docs.FieldByName("Nota").AsFloat(), 4567);
  EXPECT_EQ(docs.FieldByName("DataEmissao").AsString(), "01/03/2024");
  EXPECT_EQ(docs.FieldByName("Mod").AsString(), "55");  // the category's model
  EXPECT_EQ(docs.FieldByName("especie").AsString(), "NFE");
  EXPECT_DOUBLE_EQ(docs.FieldByName("sequencial_nota_enbtrada").AsFloat(), 81);
  docs.Next();
  // The second document exists only in company 2, so it counts as not found and its data is cut
  // from the key: model 55, series 002, number 000012346. The series stays text and keeps its
  // zeros, the number becomes 12346.
  EXPECT_EQ(docs.FieldByName("NotaEntradaNaoEncontrada").AsInteger(), 1);
  EXPECT_EQ(docs.FieldByName("chaveacesso").AsString(), "35240311222333000144550020000123461123456789");
  EXPECT_EQ(docs.FieldByName("serie").AsString(), "002");
  EXPECT_DOUBLE_EQ(docs.FieldByName("Nota").AsFloat(), 12346);
  EXPECT_EQ(docs.FieldByName("Mod").AsString(), "55");
  // "NFe" marks data cut from the key; the note found above shows the stored "NFE".
  EXPECT_EQ(docs.FieldByName("especie").AsString(), "NFe");
  EXPECT_DOUBLE_EQ(docs.FieldByName("sequencial_nota_enbtrada").AsFloat(), 0);
}

TEST_F(XmlImportCTe, ComplementKeepsAKeyOfOtherLengthWholeAndBuildsNoTitleWithoutCobr) {
  auto& tela = Carrega("cte_complemento.xml", "CTE");
  EXPECT_EQ(tela.ChaveAcessoNFe, "41240344555666000177570010000009881000009881");
  EXPECT_EQ(tela.CNPJDestinatario, "98765432100");
  // The document has no billing group, so no title is made up from its total.
  EXPECT_TRUE(Titulos().empty());
  data::DataSet& docs = tela.RxMemoryDocRelacionados;
  ASSERT_EQ(docs.RecordCount(), 1);
  // The related document is itself a CT-e, and its species, model 57 and number 987 are taken
  // accordingly.
  EXPECT_EQ(docs.FieldByName("especie").AsString(), "CTe");
  EXPECT_EQ(docs.FieldByName("Mod").AsString(), "57");
  EXPECT_DOUBLE_EQ(docs.FieldByName("Nota").AsFloat(), 987);
}

TEST_F(XmlImportCTe, AnythingButNfeReadsTheDocumentAsACte) {
  auto& tela = NovaTela();
  tela.CodigoEmpresa = 1;
  // An empty species is given, and nEspecie is not set either: CT-e is the fallback reading, not
  // one that has to be asked for.
  PoeXml(Arquivo("cte_frete.xml"), "");
  tela.CarregaDadosNotaFiscal();
  EXPECT_EQ(EspecieImportacao, "CTe");
  EXPECT_EQ(tela.NumeroNota, "987");
}

TEST_F(XmlImportCTe, CarrierParcelsByCriterion) {
  struct Caso {
    std::string criterio;
    std::vector<double> esperado;
    std::vector<int> aprovados;
  };
  // 33.33/33.33/33.34 percent of 10.00: "S" lets the last parcel take the rest, "T" rounds each.
  for (const Caso& caso : {Caso{"S", {3.33, 3.33, 3.34}, {1, 0, 0}}, Caso{"T", {3.33, 3.33, 3.33}, {0, 0, 0}}}) {
    SCOPED_TRACE(caso.criterio);
    // Regra inserts rule 1 on every pass of the loop, so the rows of the previous pass go first.
    Execute("DELETE FROM korva_ven.transp_parametros_regras");
    Execute("DELETE FROM korva_ven.transp_parametros_parcelas");
    Regra(caso.criterio, {{1, 33.33, 30}, {2, 33.33, 60}, {3, 33.34, 90}});
    auto& tela = NovaTela();
    tela.CodigoEmpresa = 1;
    tela.nEspecie = "CTE";
    tela.SeqCategoriaEntrada = Variant(5);
    std::string xml = Arquivo("cte_frete.xml");
    // 16 is the length of the searched text, tag and amount together. Were the amount in the
    // sample changed, find would return npos and replace would throw, instead of the test running
    // on the wrong total.
    xml.replace(xml.find("<vTPrest>1000.01"), 16, "<vTPrest>10.00");
    PoeXml(xml, "CTE");
    tela.CarregaDadosNotaFiscal();
    // 33.33 percent of 10.00 rounds to 3.33 and 33.34 percent also to 3.33. Under "S" the last
    // parcel is 10.00 - 6.66 = 3.34; under "T" the three add up to 9.99.
    EXPECT_EQ(Valores(), caso.esperado);
    const auto titulos = Titulos();
    ASSERT_EQ(titulos.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(titulos[i].aprovado, caso.aprovados[i]);
    // Dates count in whole days, so the rule's days are simply added to the issue date: 10 March
    // plus 30 is 9 April 2024.
    EXPECT_DOUBLE_EQ(titulos[0].vencimento.AsDateTime(), EncodeDate(2024, 3, 10) + 30);
    EXPECT_DOUBLE_EQ(titulos[2].vencimento.AsDateTime(), EncodeDate(2024, 3, 10) + 90);
    // Titles built from the rule are not to be added to by hand, so the insert button is off,
    // unlike with the invoice's own title.
    EXPECT_FALSE(tela.sbInserirTitulo->Enabled);
  }
}

TEST_F(XmlImportCTe, ParcelRuleNeedsTheFreightCategoryAndTheConfiguration) {
  // Three loads follow: freight category without the configuration, configuration with another
  // category, then both. Only the last one uses the rule.
  Regra("S", {{1, 50, 30}, {2, 50, 60}}, false);
  CarregaComCategoria("cte_frete.xml", 5);
  EXPECT_EQ(Valores(), std::vector<double>{1000.01});  // the invoice's title
  Execute("UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1");
  CarregaComCategoria("cte_frete.xml", 1);
  EXPECT_EQ(Valores(), std::vector<double>{1000.01});
  CarregaComCategoria("cte_frete.xml", 5);
  // Half of 1000.01 is 500.005, rounded to 500.01; the last parcel takes the remaining 500.00.
  EXPECT_EQ(Valores(), (std::vector<double>{500.01, 500.0}));
}

TEST_F(XmlImportCTe, CategoryExitRebuildsTheTitlesFromTheParcelRule) {
  Regra("T", {{1, 30, 30}, {2, 30, 60}, {3, 40, 90}});
  auto& tela = Carrega("cte_frete.xml", "CTE");
  EXPECT_EQ(Valores(), std::vector<double>{1000.01});  // no category yet when loading
  MapeamentoDeTeste();
  // Setting the text does not run the exit handler, so it is called next; that is where the titles
  // are rebuilt.
  tela.edt_CategoriaEntrada->SetText("5");
  tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada);
  EXPECT_EQ(Valores(), (std::vector<double>{300.0, 300.0, 400.01}));
  const auto titulos = Titulos();
  EXPECT_EQ(titulos[0].aprovado, 1);
  EXPECT_EQ(titulos[1].aprovado, 0);
  // Titles are numbered from 0, so the third one is 2.
  EXPECT_EQ(titulos[0].sequencial, 0);
  EXPECT_EQ(titulos[2].sequencial, 2);
  EXPECT_EQ(titulos[0].razaoSocial, "Transportes Rápidos Ltda");
  EXPECT_DOUBLE_EQ(titulos[1].vencimento.AsDateTime(), EncodeDate(2024, 3, 10) + 60);
  EXPECT_FALSE(tela.sbInserirTitulo->Enabled);
  EXPECT_FALSE(tela.cxGrid2DBTableView1->Editable);

  // Back to a category that builds nothing from the rule: the invoice's title again.
  tela.edt_CategoriaEntrada->SetText("1");
  // Leaving the rule must undo all it did: the three parcels are replaced, not added to, and
  // inserting is allowed again.
  tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada);
  EXPECT_EQ(Valores(), std::vector<double>{1000.01});
  EXPECT_TRUE(tela.sbInserirTitulo->Enabled);
}

TEST_F(XmlImportCTe, DrivenWithoutShowingAsTheTransportManagementDriverDoes) {
  Regra("S", {{1, 100, 15}});
  auto& tela = NovaTela();
  tela.CodigoEmpresa = 1;
  tela.UfEmpresa = "MT";
  tela.nChaveAcesso = "41240344555666000177570010000009871000009870";
  tela.nEspecie = "CTE";
  // Set before the load, so that the whole import runs without its screen.
  purchasing::ImportacaoSemTela = true;
  MapeamentoDeTeste();
  int gravacoes = 0;
  // The save step is replaced by a counter, so the test sees that saving is reached without
  // writing an invoice. The counter is captured by reference and has to live as long as the screen
  // can call it.
  tela.etapas.grava = [&] { ++gravacoes; };
  PoeXml(Arquivo("cte_frete.xml"), "CTE");
  tela.HabilitaDesabilitaImpostoEntradaAutomatico();
  tela.CarregaDadosNotaFiscal();
  tela.edt_DataEmi->SetText("10/03/2024");
  tela.edt_Data->SetText("15/03/2024");
  tela.edt_CategoriaEntrada->SetText("5");
  // The category comes after the load, as the exit needs the document's total to build the parcel
  // from the rule.
  tela.edt_CategoriaEntradaExit(tela.edt_CategoriaEntrada);
  // Account and cost object are handed over before the save click, which is the last step of the
  // driven import.
  tela.MultiCte_CONTA = 3101;
  tela.MultiCte_OBJETO_CUSTO = 12;
  tela.B_GravaClick(tela.B_Grava);
  EXPECT_EQ(gravacoes, 1);
  EXPECT_EQ(mapeamentos_, 1);
  EXPECT_EQ(Valores(), std::vector<double>{1000.01});  // one parcel of the whole freight
  EXPECT_EQ(Titulos()[0].aprovado, 0);
  // The single parcel is due 15 days after the issue date of 10 March, not after the entry date of
  // 15 March also typed above.
  EXPECT_DOUBLE_EQ(Titulos()[0].vencimento.AsDateTime(), EncodeDate(2024, 3, 25));
  EXPECT_FALSE(tela.gbOrdemCompra->Visible);  // no purchase orders for a CT-e
  EXPECT_TRUE(purchasing::ImportacaoSemTela);  // nothing clears it when the driven import ends
  EXPECT_FALSE(tela.lbPreenchimento->Visible);
}

TEST_F(XmlImportCTe, TitleButtonsAddAndDeleteRowsOnlyForACte) {
  auto& tela = Carrega("cte_frete.xml", "CTE");
  tela.sbInserirTitulo->Click();
  auto titulos = Titulos();
  ASSERT_EQ(titulos.size(), 2u);
  // A row added by the button starts with number "0" and no amount; only the carrier's name is
  // filled in.
  EXPECT_EQ(titulos[1].numero, "0");
  EXPECT_DOUBLE_EQ(titulos[1].valor.AsDouble(), 0);
  EXPECT_EQ(titulos[1].razaoSocial, "Transportes Rápidos");
  tela.sbExcluirTitulo->Click();
  EXPECT_EQ(Titulos().size(), 1u);

  auto& nfe = Carrega("nfe_fornecedor.xml", "NFE");
  nfe.sbInserirTitulo->Visible = true;  // hidden for an NF-e; the handler still refuses
  // The handlers are called directly, so the check on the species is met even with the button
  // shown. The NF-e still has its two titles after both calls.
  nfe.sbInserirTituloClick(nfe.sbInserirTitulo);
  nfe.sbExcluirTituloClick(nfe.sbExcluirTitulo);
  EXPECT_EQ(Titulos().size(), 2u);
}

}  // namespace
}  // namespace korva::test
