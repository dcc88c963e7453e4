#pragma once
// The manual-invoice certificate form over its own report table, as the certificate fixture has
// it (with the note's issue date on every row, which one form's block prints), with the manual-invoice list of the note the guides' product check reads (note number 70,
// whose one item is a product of the register) and the page the form sets for a guide's name.
#include <string>

#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "layouts/certificates/certificado_avulso_fixture.h"

namespace korva::test {

class GuiaTransitoAvulsoFixture : public CertificadoAvulsoFixture {
 protected:
  GuiaTransitoAvulsoFixture() {
    db.Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida) VALUES (700, 1, 70)");
    db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, comestivel) "
               "VALUES (1, '101', 'PICANHA', 1)");
    db.Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
               "codigo_produto, descricao) VALUES (1, 700, 101, 'PICANHA')");
    form->Q_Relatorio.SQL.SetText(
        "SELECT R.*, TO_DATE('10/03/2026', 'DD/MM/YYYY') DATA_EMISSAO FROM relatorio_avulso R ORDER BY ordem");
    lista = CreateForm<invoicing::TF_Nota_Avulsa>();
    invoicing::F_Nota_Avulsa = lista.get();
    // The list's current note, without the list's own filters.
    data::Query& nota = lista->Q_Nota_Saida;
    nota.BeforeOpen = nullptr;
    nota.AfterOpen = nullptr;
    nota.AfterScroll = nullptr;
    nota.SQL.SetText("SELECT 70 NOTA_SAIDA FROM DUAL");
    nota.Open();
  }
  ~GuiaTransitoAvulsoFixture() override {
    if (invoicing::F_Nota_Avulsa == lista.get()) invoicing::F_Nota_Avulsa = nullptr;
  }

  // The guide printed on the page the form sets for its export name.
  void Guia(const std::string& exportName, void (*guia)(TF_Rel_Nota_Avulsa_Certificado_Inspecao**)) {
    form->AjustaGeometria(0, exportName);
    Run(guia);
  }
  // The form of the check: whether the placement at (line, column) of a page is in that font.
  bool Em(int page, int line, int column, print::Fonte fonte) const {
    for (const print::Placement& p : Job().pages.at(page).placements)
      if (p.line == line && p.column == column) return p.fonts.Has(fonte);
    return false;
  }
  int Placements(int page) const { return static_cast<int>(Job().pages.at(page).placements.size()); }

  Owned<invoicing::TF_Nota_Avulsa> lista;
};

}  // namespace korva::test
