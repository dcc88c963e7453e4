#pragma once
// The manual-invoice item form on the list's fixture: configuration of a Brazilian company,
// category 7, the tax-situation codes the rules know, a note 1 with one item (key 1), and the
// header and item forms opened on it as the user opens them.
#include <functional>
#include <string>

#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global2.h"
#include "frame/search/pesquisa_global5.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "nota_avulsa_fixture.h"

namespace korva::test {

struct ItemTeste {
  std::string unidade = "UN";
  double quantidade = 0;
  double peso = 0;
  double unitario = 0;
  double total = 0;
  double icms = 0;
  std::string cst = "000";  // ICMS situation: "000" charged, see the fixture's codes
  std::string produto = "501";  // a product of the fixture (its key is the code's last digit)
  std::string cstIpi = "050";   // IPI situation: "050" charged
  std::string cstPis = "01";    // PIS and COFINS situation: "01" taxable (a stored line carries one)
};

class NotaAvulsaItemTest : public NotaAvulsaFixture {
 protected:
  using TF_Nota_Avulsa_Detalhe = invoicing::TF_Nota_Avulsa_Detalhe;
  using TF_Nota_Avulsa_Detalhe_Item = invoicing::TF_Nota_Avulsa_Detalhe_Item;

  // Product 501 "Picanha" (key 1, material 501). ICMS situations: 000 charged, 020 charged with reduction, 010 charged with substitution,
  // 070 substitution with reduction, 051 charged with deferral, 040 exempt, 090 others, 060 not
  // charged with substitution; single-phase fuel 002, 015, 053 (deferral), 061 and 102 (origin 1);
  // IPI (outbound): 050 charged, 051 charged at rate zero, 053 not charged; PIS/COFINS (outbound):
  // 01 charged, 06 charged at rate zero, 07 and 08 the two other kinds, 49 type 4.
  NotaAvulsaItemTest();
  ~NotaAvulsaItemTest() override;
  // No error may reach the module's exception handler unnoticed.
  void TearDown() override;

  // The product's tax setup: customer 10 in MG (region "R2"), company 1 in SP (region "R1");
  // product 501 of box quantity 1 in ICMS group 1 (code "G1"), unit KG, fiscal classification 1
  // (NCM 02013000), material 501 kept in stock location 3 "Câmara Fria" of company 1; and one
  // line of group 1 for region R2 and category 7 (key 11) with the given "column = value" pairs.
  void Fiscal();
  void LinhaGrupo(const std::string& valores);

  // Note 1 of category 7 with one item (key 1). `nota` and `extra`: further "column = value"
  // pairs of the note and of the item.
  void NotaComItem(const ItemTeste& item, const std::string& nota = "", const std::string& extra = "");
  void Categoria(const std::string& valores);
  // Removes the notes and items, for the next case of a table.
  void Limpa();

  // Opens the note's header, then the item form on its first item in edit state, and runs
  // `acao` there; the item and the header are then left without saving. The focus is left on
  // the product code, whose exit recomputes nothing, so that the next show of the form does not
  // leave a value edit of this one.
  // `antes` runs on the header before the item form opens.
  void NoItem(const std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>& acao,
              const std::function<void(TF_Nota_Avulsa_Detalhe&)>& antes = nullptr);
  // The same for a new item of the note (NovoRegistro), which takes key 2.
  void NoItemNovo(const std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>& acao,
                  const std::function<void(TF_Nota_Avulsa_Detalhe&)>& antes = nullptr);

  static double Campo(TF_Nota_Avulsa_Detalhe_Item& i, const char* campo) {
    return i.MainTable->FieldByName(campo).AsFloat();
  }
  static std::string Texto(TF_Nota_Avulsa_Detalhe_Item& i, const char* campo) {
    return i.MainTable->FieldByName(campo).AsString();
  }
  // Types `texto` into `edit` and leaves it for `proximo`.
  static void Digita(TF_Nota_Avulsa_Detalhe_Item& i, TWinControl* edit, const std::string& texto,
                     TWinControl* proximo) {
    i.TypeText(edit, texto);
    i.SetActiveControl(proximo);
  }

  bool mostrada_ = false;
  Owned<TF_PesquisaGlobal> pesquisa_;
  Owned<TF_PesquisaGlobal2> pesquisa2_;
  Owned<TF_PesquisaGlobal5> pesquisa5_;
};

}  // namespace korva::test
