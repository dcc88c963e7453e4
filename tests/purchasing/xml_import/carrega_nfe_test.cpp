// Loading a supplier's NF-e 4.00 into the import screen: header, supplier, transport, titles
// from the duplicates and the supplier's advance titles.
#include "xml_import_fixture.h"

#include "platform/base/datetime.h"
#include "platform/ui/db_grid.h"
#include "purchasing/xml_import/f_nota_entrada_detalhe_titulo_adiantamento_v3.h"

namespace korva::test {
namespace {

using purchasing::EspecieImportacao;

// The inserts here use company 1 and supplier 500. That supplier, held by entity 10, has to exist
// before a test body runs, since no test in this class inserts it. Tests that need another
// supplier add an entity row and a supplier row of their own.
class XmlImportNFe : public XmlImportFixture {
 protected:
  // An advance payable of the meat plant with its open value.
  void Adiantamento(int sequencial, double valor, const std::string& numero, const std::string& aprovacao = "A") {
    // The origin 'A' makes the title an advance; a title with 'M' is not offered. The arguments
    // are joined into the SQL text, so numero and aprovacao must not hold a quote. std::to_string
    // writes six decimals, so 1500 goes in as 1500.000000.
    Execute("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, "
            "numero_titulo, origem, data_emissao, data_vencimento, valor, situacao_aprovacao, data_baixa) VALUES (" +
            std::to_string(sequencial) + ", 1, 500, '" + numero + "', 'A', TO_DATE('01/02/2024', 'DD/MM/YYYY'), TO_DATE('10/02/2024', 'DD/MM/YYYY'), " +
            std::to_string(valor) + ", '" + aprovacao + "', TO_DATE('02/02/2024', 'DD/MM/YYYY'))");
  }
};

TEST_F(XmlImportNFe, FillsHeaderSupplierTransportAndTitlesFromTheDocument) {
  auto& tela = Carrega("nfe_fornecedor.xml", "NFE");
  // The kind is passed as "NFE" but this shared variable reads "NFe". String comparison is
  // case-sensitive, so the two spellings can't be swapped.
  EXPECT_EQ(EspecieImportacao, "NFe");
  EXPECT_EQ(tela.CNPJEmitente, "11222333000144");
  EXPECT_EQ(tela.CNPJDestinatario, "99888777000166");
  // The key keeps its "NFe" prefix in front of the 44 digits. The digits repeat header data
  // checked here: emitter 11222333000144, model 55, series 001 and number 000012345.
  EXPECT_EQ(tela.ChaveAcessoNFe, "NFe35240311222333000144550010000123451123456780");
  EXPECT_EQ(tela.DataEmissao, "05/03/2024");
  EXPECT_EQ(tela.NumeroNota, "12345");
  EXPECT_EQ(tela.Serie, "1");
  EXPECT_EQ(tela.Especie, "55");
  // The amounts stay text, with the point and decimals of the document. They add up: 1000.00 -
  // 5.00 + 2.50 + 20.00 + 30.00 + 12.50 = 1060.00.
  EXPECT_EQ(tela.ValorTotal, "1060.00");
  EXPECT_EQ(tela.TotalProdutos, "1000.00");
  EXPECT_EQ(tela.Descontos, "5.00");
  EXPECT_EQ(tela.DespesasAcessorias, "2.50");
  EXPECT_EQ(tela.ValorIPINota, "20.00");
  EXPECT_EQ(tela.ValorFrete, "30.00");
  EXPECT_EQ(tela.SubstituicaoICMS, "12.50");
  // The numeric form of the total, which the advance tests below use as their limit.
  EXPECT_DOUBLE_EQ(tela.nValotTotalNF, 1060.0);

  // No supplier code was given before the load, so it is found by the emitter's CNPJ and both
  // fields end up with the same code.
  EXPECT_DOUBLE_EQ(tela.codFornec, 500);
  EXPECT_DOUBLE_EQ(tela.codigo_fornecedor, 500);
  EXPECT_DOUBLE_EQ(tela.IdEntidade, 10);
  EXPECT_EQ(tela.UF, "SP");
  EXPECT_EQ(tela.L_Remetente->Caption, "Frigorífico Boa Vista");
  EXPECT_EQ(tela.NaturezaEstabelecimentoDescricao, "Fabricante");
  EXPECT_EQ(tela.EnquadramentoCliente, 2);  // simplified regime wins over the final consumer
  EXPECT_EQ(tela.EnquadramentoFornecedorDescricao, "Simples Nacional");
  EXPECT_EQ(tela.UfDestinatario, "MT");
  EXPECT_EQ(tela.L_NotaEntrada->Caption, "12345");
  EXPECT_EQ(tela.L_Valor->Caption, "1060.00");
  EXPECT_EQ(tela.edt_DataEmi->Text(), "05/03/2024");
  // A date found in the document locks the box; the CPF test below shows it left editable when the
  // document has none.
  EXPECT_FALSE(tela.edt_DataEmi->Enabled);

  // The last volume gives the weights.
  EXPECT_EQ(tela.PesoBruto, "255.500");
  EXPECT_EQ(tela.PesoLiquido, "250.000");
  EXPECT_EQ(tela.EspVol, "SACO");
  EXPECT_EQ(tela.PlacaTransporte, "ABC1D23");
  EXPECT_EQ(tela.UFTransportadora, "PR");

  // Two duplicates of 530 cover the total of 1060. Their sequence numbers are counted from 1 in
  // document order, unlike an advance, which brings its own title number.
  const auto titulos = Titulos();
  ASSERT_EQ(titulos.size(), 2u);
  EXPECT_DOUBLE_EQ(titulos[0].valor.AsDouble(), 530.0);
  EXPECT_EQ(titulos[0].numero, "001");
  EXPECT_DOUBLE_EQ(titulos[0].vencimento.AsDateTime(), EncodeDate(2024, 4, 4));
  EXPECT_EQ(titulos[0].sequencial, 1);
  EXPECT_EQ(titulos[1].sequencial, 2);
  EXPECT_DOUBLE_EQ(titulos[1].vencimento.AsDateTime(), EncodeDate(2024, 5, 4));
  EXPECT_DOUBLE_EQ(titulos[1].fornecedor, 500);
  EXPECT_EQ(titulos[1].razaoSocial, "Frigorífico Boa Vista");
  EXPECT_EQ(titulos[1].aprovado, 0);
  EXPECT_EQ(titulos[1].adiantamento, 0);

  EXPECT_TRUE(tela.btnPreview->Visible);
  EXPECT_FALSE(tela.grpDocReferenciados->Visible);
  EXPECT_FALSE(tela.pnlBotoesTitulo->Visible);
  EXPECT_EQ(tela.cxGridDBBandedTableView1->Height, 262);
  // The item table is open but has no rows yet: loading fills the header and titles, and the rows
  // come from the mapping that runs on leaving the category.
  EXPECT_TRUE(tela.RxMemoryData.Active());
  EXPECT_TRUE(tela.RxMemoryData.IsEmpty());
  // Confere turns true only when the load reaches its end; the unknown supplier test finds it
  // still false.
  EXPECT_TRUE(tela.Confere);
  EXPECT_TRUE(tela.lbPreenchimento->Visible);
}

TEST_F(XmlImportNFe, EmitterWithCpfIsFoundByItAndAMissingEmissionDateStaysOpen) {
  // The supplier is reached in two steps, from the document number to the entity and from the
  // entity to the supplier, so both rows are needed. The number has the 11 digits of a CPF.
  Execute("INSERT INTO korva_ven.entidade (id_entidade, nome, uf, cpf_cnpj) VALUES (30, 'João Produtor', 'MT', "
          "'12345678901')");
  Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (700, 30)");
  auto& tela = Carrega("nfe_produtor_cpf.xml", "NFE");
  EXPECT_EQ(tela.CNPJEmitente, "12345678901");
  EXPECT_EQ(tela.CNPJDestinatario, "98765432100");
  EXPECT_DOUBLE_EQ(tela.codFornec, 700);
  // A description without a value reads "Nulo", so a check for an empty string would not catch it.
  EXPECT_EQ(tela.NaturezaEstabelecimentoDescricao, "Nulo");
  EXPECT_EQ(tela.EnquadramentoClienteDescricao, "Nulo");
  // A missing date leaves the two separators in DataEmissao while the edit box is empty. Testing
  // DataEmissao for an empty string would therefore take it as filled.
  EXPECT_EQ(tela.DataEmissao, "//");
  EXPECT_TRUE(tela.edt_DataEmi->Enabled);
  EXPECT_EQ(tela.edt_DataEmi->Text(), "");
  EXPECT_EQ(tela.PesoBruto, "");
  EXPECT_TRUE(Titulos().empty());  // no cobr
}

TEST_F(XmlImportNFe, SupplierCodeGivenByTheCallerWinsOverTheCnpj) {
  // This entity's number ends in 0225 and the document's emitter in 0144, so a search by CNPJ
  // would give supplier 500 and never 501.
  Execute("INSERT INTO korva_ven.entidade (id_entidade, nome, uf, cpf_cnpj) VALUES (31, 'Filial Boa Vista', 'GO', "
          "'11222333000225')");
  Execute("INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (501, 31)");
  auto& tela = NovaTela();
  tela.CodigoEmpresa = 1;
  tela.nEspecie = "NFE";
  // The code must be set between creating the screen and loading the document, which is why the
  // steps are written out here.
  tela.codigo_fornecedor = 501;
  PoeXml(Arquivo("nfe_fornecedor.xml"), "NFE");
  tela.CarregaDadosNotaFiscal();
  EXPECT_DOUBLE_EQ(tela.codFornec, 501);
  // The supplier's state follows the chosen code as well: GO from entity 31, not SP from entity
  // 10.
  EXPECT_EQ(tela.UF, "GO");
}

TEST_F(XmlImportNFe, UnknownSupplierStopsTheLoadBeforeTitlesAndTransport) {
  // The supplier row stays, but its entity no longer carries the emitter's CNPJ. As no code is
  // given either, the search has nothing to match.
  Execute("UPDATE korva_ven.entidade SET cpf_cnpj = '00000000000000' WHERE id_entidade = 10");
  auto& tela = NovaTela();
  tela.CodigoEmpresa = 1;
  tela.nEspecie = "NFE";
  PoeXml(Arquivo("nfe_fornecedor.xml"), "NFE");
  try {
    tela.CarregaDadosNotaFiscal();
    // FAIL() records the failure and returns from the test; it does not throw, so the catch below
    // can't swallow it.
    FAIL() << "expected an error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Entidade não cadastrada");
  }
  EXPECT_EQ(tela.NumeroNota, "12345");  // the header is partly filled
  EXPECT_EQ(tela.PesoBruto, "");
  // The titles table was not even opened, so code running after a failed load can't count on it.
  EXPECT_FALSE(tela.RxMTitulos.Active());
  EXPECT_FALSE(tela.Confere);
}

TEST_F(XmlImportNFe, MalformedOrForeignDocumentFailsInExecutaWS) {
  // PoeXml takes no screen argument, so a screen has to be created first even though the returned
  // reference isn't used.
  NovaTela();
  // This text breaks off with its elements unclosed, while the next one is a complete CT-e offered
  // as an NF-e. Both end in the same exception type, before CarregaDadosNotaFiscal is called.
  EXPECT_THROW(PoeXml("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe>", "NFE"),
               purchasing::EXmlDocumentError);
  EXPECT_THROW(PoeXml(Arquivo("cte_frete.xml"), "NFE"), purchasing::EXmlDocumentError);
}

TEST_F(XmlImportNFe, OneAdvanceAboveTheTotalIsTakenAtTheTotalAndNoDuplicateIsBuilt) {
  // Of the 1500 only 1060 fits the note. That leaves 0 for the duplicates, so the advance is the
  // single title.
  Adiantamento(71, 1500, "ADT-71");
  // The question comes up during the load, so its answer has to be registered before it.
  driver_.ExpectMessage("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse "
                        "título na Nota Entrada?",
                        mrYes);
  Carrega("nfe_fornecedor.xml", "NFE");
  const auto titulos = Titulos();
  ASSERT_EQ(titulos.size(), 1u);
  EXPECT_DOUBLE_EQ(titulos[0].valor.AsDouble(), 1060.0);
  EXPECT_EQ(titulos[0].numero, "ADT-71");
  EXPECT_EQ(titulos[0].adiantamento, 1);
  EXPECT_EQ(titulos[0].aprovado, 1);
  // An advance keeps the number of its payable title here, 71, where a duplicate has its position
  // in the list.
  EXPECT_EQ(titulos[0].sequencial, 71);
  EXPECT_DOUBLE_EQ(tela_->RxMTitulos.FieldByName("SequencialTitulo").AsFloat(), 71);
  EXPECT_EQ(tela_->RxMTitulos.FieldByName("AdiantamentoDescricao").AsString(), "Adiantamento");
}

TEST_F(XmlImportNFe, AdvanceBelowTheTotalIsDeductedOnceFromTheDuplicates) {
  // Approval 'P' makes the loaded title read aprovado 0; the 'A' of the previous test gives 1.
  Adiantamento(72, 600, "ADT-72", "P");
  // Part of it was already paid by an earlier note: 600 - 40 is open.
  Execute("INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
          "VALUES (1, 72, 40)");
  driver_.ExpectMessageContaining("Foi localizado um título de adiantamento", mrYes);
  Carrega("nfe_fornecedor.xml", "NFE");
  const auto titulos = Titulos();
  ASSERT_EQ(titulos.size(), 2u);  // the first duplicate is covered whole
  EXPECT_DOUBLE_EQ(titulos[0].valor.AsDouble(), 560.0);
  EXPECT_EQ(titulos[0].aprovado, 0);
  EXPECT_DOUBLE_EQ(titulos[1].valor.AsDouble(), 500.0);  // 530 - (560 - 530)
  EXPECT_EQ(titulos[1].numero, "002");
  // Whatever the split, the titles must still add up to the note: 560 + 500 = 1060.
  double soma = 0;
  for (const auto& titulo : titulos) soma += titulo.valor.AsDouble();
  EXPECT_DOUBLE_EQ(soma, 1060.0);
}

TEST_F(XmlImportNFe, DeclinedAdvanceLeavesTheDuplicates) {
  Adiantamento(73, 100, "ADT-73");
  driver_.ExpectMessageContaining("Foi localizado um título de adiantamento", mrNo);
  Carrega("nfe_fornecedor.xml", "NFE");
  EXPECT_EQ(Titulos().size(), 2u);
}

TEST_F(XmlImportNFe, AdvanceListLeavesOutSettledCompensatedAndOtherSuppliersTitles) {
  // The advance of 300 is compensated by 300 in the next insert, so its open value is 0.
  Adiantamento(74, 300, "ADT-74");
  Execute("INSERT INTO korva_fin.compensacao_adiantamento VALUES (74, 300)");  // nothing left open
  Execute("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, "
          "numero_titulo, origem, valor) VALUES (75, 1, 600, 'ADT-75', 'A', 100)");  // the carrier's
  Execute("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, "
          "numero_titulo, origem, valor) VALUES (76, 1, 500, 'MAT-76', 'M', 100)");  // not an advance
  Carrega("nfe_fornecedor.xml", "NFE");  // no question
  // The count is taken on the query itself, so these titles are left out there and not by a later
  // filter.
  EXPECT_EQ(tela_->Q_Titulo_Adiantamento.RecordCount(), 0);
  EXPECT_EQ(Titulos().size(), 2u);
}

TEST_F(XmlImportNFe, SeveralAdvancesOpenTheSelectionWithTheDocumentTotal) {
  Adiantamento(77, 100, "ADT-77");
  Adiantamento(78, 200, "ADT-78");
  auto& tela = NovaTela();
  tela.CodigoEmpresa = 1;
  tela.nEspecie = "NFE";
  // Starting at -1 tells a step that was not called from one called with a total of 0.
  double total = -1;
  // Replacing the step before the load keeps the dialog from opening, so only the question needs
  // an answer.
  tela.etapas.selecionaAdiantamentos = [&](double rVALOR_TOTAL) { total = rVALOR_TOTAL; };
  PoeXml(Arquivo("nfe_fornecedor.xml"), "NFE");
  driver_.ExpectMessage("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                        "para adicionar na Nota Entrada?",
                        mrYes);
  tela.CarregaDadosNotaFiscal();
  // The step receives the whole document total, not 1060 less the 300 of advances.
  EXPECT_DOUBLE_EQ(total, 1060.0);
  EXPECT_EQ(tela.Q_Titulo_Adiantamento.RecordCount(), 2);
}

TEST_F(XmlImportNFe, SeveralAdvancesOpenTheAdvanceDialogOverTheirListWithTheDocumentTotal) {
  Adiantamento(77, 100, "ADT-77");
  Adiantamento(78, 200, "ADT-78");
  driver_.ExpectMessageContaining("Foram localizados adiantamentos", mrYes);
  // With the step left as it is, the real dialog opens. The handler runs while it is modal and
  // must close it, or the load would not go on.
  driver_.OnShowModal<purchasing::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(
      [](purchasing::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3& f) {
        EXPECT_DOUBLE_EQ(f.rVALOR_TOTAL, 1060.0);
        EXPECT_EQ(f.DBGrid1->RowCount(), 2);
        f.B_Sair->Click();
      });
  Carrega("nfe_fornecedor.xml", "NFE");
  // Leaving the dialog without choosing an advance doesn't abort the load.
  EXPECT_TRUE(tela_->Confere);
}

}  // namespace
}  // namespace korva::test
